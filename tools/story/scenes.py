"""The twenty story scenes, plus the pieces they share (the cafe outside and inside)."""

from canvas import Scene

SKY_DAY = (196, 226, 244)
SKY_RAIN = (170, 184, 198)
SKY_DUSK = (246, 196, 160)
SKY_NIGHT = (44, 52, 96)
GRASS = (132, 188, 104)
GRASS_DARK = (96, 150, 82)
WALL = (250, 236, 214)
WOOD = (166, 112, 72)
WOOD_DARK = (112, 72, 48)
ROOF = (196, 92, 78)
GLASS = (214, 236, 246)
CREAM = (255, 248, 236)
FLOOR = (196, 146, 100)
WALLPAPER = (244, 222, 200)

E_TAVI = "\U0001F469\u200D\U0001F373"     # woman cook: Tavi, who keeps the cafe
E_REMY = "\U0001F468\u200D\U0001F3A8"     # man artist: Remy, the painter
E_CAT = "\U0001F408"
E_CAT_FACE = "\U0001F431"


def sky(s, color, ink="rows:3"):
    s.rect(0, 0, 1, 1, color, ink)


def hill(s, top=0.78, color=GRASS, ink="solid"):
    s.ellipse(-0.4, top, 1.4, top + 0.9, color, ink)


def cafe_front(s, x0=0.22, x1=0.78, base=0.82, top=0.40, awning=True, door_open=False,
               window_ink="outline", lit=False):
    """The little cafe seen from outside: wall, roof, door, window, striped awning."""
    w = x1 - x0
    s.rect(x0, top, x1, base, WALL, "outline")
    s.poly([(x0 - 0.05, top + 0.01), ((x0 + x1) / 2, top - 0.16), (x1 + 0.05, top + 0.01)], ROOF, "solid")
    s.rect(x0 + 0.16 * w, top - 0.115, x0 + 0.26 * w, top - 0.03, WOOD_DARK, "solid")  # chimney
    # window
    wx0, wx1 = x0 + 0.52 * w, x0 + 0.88 * w
    s.rect(wx0, top + 0.12, wx1, base - 0.12, (255, 226, 150) if lit else GLASS, window_ink)
    s.rect((wx0 + wx1) / 2 - 0.006, top + 0.12, (wx0 + wx1) / 2 + 0.006, base - 0.12, WOOD, "solid")
    # door
    s.rect(x0 + 0.12 * w, top + 0.14, x0 + 0.40 * w, base, WOOD, "solid")
    if door_open:
        s.rect(x0 + 0.15 * w, top + 0.17, x0 + 0.37 * w, base, (255, 226, 150), "clear")
    else:
        ky = (top + 0.14 + base) / 2
        s.ellipse(x0 + 0.33 * w, ky - 0.015, x0 + 0.37 * w, ky + 0.015, (240, 200, 90), "clear")
    if awning:
        n = 7
        for i in range(n):
            c = ROOF if i % 2 == 0 else CREAM
            s.rect(x0 - 0.02 + i * (w + 0.04) / n, top + 0.04, x0 - 0.02 + (i + 1) * (w + 0.04) / n,
                   top + 0.10, c, "solid" if i % 2 == 0 else "clear")
    s.rect(x0 - 0.02, base, x1 + 0.02, base + 0.02, WOOD_DARK, "solid")


def interior(s, floor=0.74, paper=WALLPAPER, paper_ink=None, floor_ink="planks"):
    if paper_ink is None:
        paper_ink = "cols:3"
    s.rect(0, 0, 1, floor, paper, paper_ink)
    s.rect(0, floor, 1, 1, FLOOR, floor_ink)
    s.rect(0, floor - 0.015, 1, floor + 0.005, WOOD_DARK, "clear")


def window(s, x0, y0, x1, y1, view=SKY_DAY, frame=WOOD, view_ink="rows:3"):
    s.rect(x0 - 0.02, y0 - 0.02, x1 + 0.02, y1 + 0.02, frame, "solid")
    s.rect(x0, y0, x1, y1, view, view_ink)


def window_bars(s, x0, y0, x1, y1, frame=WOOD):
    s.rect((x0 + x1) / 2 - 0.008, y0, (x0 + x1) / 2 + 0.008, y1, frame, "solid")
    s.rect(x0, (y0 + y1) / 2 - 0.008, x1, (y0 + y1) / 2 + 0.008, frame, "solid")


def counter(s, y0=0.60, y1=0.86, x0=-0.02, x1=1.02):
    s.rect(x0, y0, x1, y0 + 0.04, WOOD_DARK, "solid")
    s.rect(x0 + 0.02, y0 + 0.04, x1 - 0.02, y1, WOOD, "rows:3")


def table(s, cx, top, w=0.36, h=0.2):
    s.rect(cx - w / 2, top, cx + w / 2, top + 0.035, WOOD_DARK, "solid", halo=True)
    s.rect(cx - 0.02, top + 0.035, cx + 0.02, top + h, WOOD_DARK, "solid")
    s.rect(cx - 0.09, top + h - 0.02, cx + 0.09, top + h, WOOD_DARK, "solid")


def burst(s, cx, cy, r, color, rays=12, ink="clear"):
    """A firework: rays around a centre."""
    import math
    for k in range(rays):
        a = 2 * math.pi * k / rays
        s.line([(cx + 0.25 * r * math.cos(a), cy + 0.25 * r * math.sin(a)),
                (cx + r * math.cos(a), cy + r * math.sin(a))], color, max(0.012, r * 0.09), ink)
    s.ellipse(cx - r * 0.12, cy - r * 0.12, cx + r * 0.12, cy + r * 0.12, (255, 250, 220), ink)


# ------------------------------------------------------------------------------------------
# The episodes.  Each function draws on a Scene of the episode's picture size.


E = {
    "cloud": "\u2601\ufe0f", "blossom": "\U0001F338", "coffee": "\u2615", "umbrella": "\u2602\ufe0f",
    "bowl": "\U0001F963", "books": "\U0001F4DA", "book": "\U0001F4D6", "cake": "\U0001F370",
    "strawberry": "\U0001F353", "potted": "\U0001FAB4", "herb": "\U0001F33F", "sun": "\u2600\ufe0f",
    "bubbletea": "\U0001F9CB", "tropical": "\U0001F379", "fireworks": "\U0001F386",
    "sparkler": "\U0001F387", "sofa": "\U0001F6CB\ufe0f", "maple": "\U0001F341", "leaves": "\U0001F342",
    "chestnut": "\U0001F330", "potato": "\U0001F360", "frame": "\U0001F5BC\ufe0f", "palette": "\U0001F3A8",
    "moon": "\U0001F315", "dango": "\U0001F361", "snowman": "\u26C4", "snow": "\u2744\ufe0f",
    "bulb": "\U0001F4A1", "candle": "\U0001F56F\ufe0f", "tree_xmas": "\U0001F384", "gift": "\U0001F381",
    "bouquet": "\U0001F490", "tulip": "\U0001F337", "yarn": "\U0001F9F6", "broom": "\U0001F9F9",
    "shaved_ice": "\U0001F367", "chime": "\U0001F390", "grandma": "\U0001F475", "girl": "\U0001F467",
    "child": "\U0001F9D2", "scarf": "\U0001F9E3", "bird": "\U0001F426", "butterfly": "\U0001F98B",
    "tree": "\U0001F333", "sprout": "\U0001F331", "teapot": "\U0001FAD6", "lantern": "\U0001F3EE",
    "sparkles": "\u2728", "star": "\u2B50", "croissant": "\U0001F950", "cookie": "\U0001F36A",
    "sunflower": "\U0001F33B", "boy": "\U0001F466", "tea": "\U0001F375", "heart": "\u2764\ufe0f",
    "letter": "\u2709\ufe0f", "mug": "\U0001F37A", "plant": "\U0001F33F", "pine": "\U0001F332",
}


def ep01(s):  # spring: the little cafe on the hill opens
    s.motif = "petal"
    sky(s, SKY_DAY)
    s.emoji(E["cloud"], 0.16, 0.13, 0.12, "solid", halo=True)
    s.emoji(E["cloud"], 0.82, 0.10, 0.10, "solid", halo=True)
    hill(s, 0.74, ink="speckle:12")
    cafe_front(s, 0.20, 0.70, 0.84, 0.44)
    s.emoji(E["blossom"], 0.87, 0.52, 0.12, "solid")
    s.emoji(E["blossom"], 0.92, 0.68, 0.09, "solid")
    s.emoji(E["blossom"], 0.08, 0.62, 0.11, "solid")
    s.emoji(E["coffee"], 0.455, 0.22, 0.11, "solid")


def ep02(s):  # a rainy visitor under the awning
    s.motif = "bird"
    sky(s, SKY_RAIN, "rain")
    for k in range(60):  # rain streaks, in colour only (the mask has its own rain pattern)
        x = (k * 0.137) % 1.1 - 0.05
        y = (k * 0.291) % 0.8
        s.line([(x, y), (x - 0.025, y + 0.05)], (214, 224, 236), 0.006)
    s.rect(0, 0.80, 1, 1, (150, 150, 150), "speckle:15")
    s.rect(0.52, 0.30, 1.0, 0.80, WALL, "outline")
    s.rect(0.64, 0.44, 0.92, 0.80, WOOD, "solid")
    s.ellipse(0.86, 0.60, 0.89, 0.63, (240, 200, 90), "clear")
    for i in range(5):
        s.rect(0.50 + i * 0.1, 0.30, 0.60 + i * 0.1, 0.38, ROOF if i % 2 == 0 else CREAM,
               "solid" if i % 2 == 0 else "clear")
    s.emoji(E["umbrella"], 0.30, 0.34, 0.30, "solid")
    s.emoji(E_REMY, 0.30, 0.64, 0.30, "line:0.55")


def ep03(s):  # the first cup
    interior(s, floor=0.70, paper_ink=None)
    s.rect(0.34, 0.06, 0.66, 0.32, (60, 84, 70), "solid", halo=True)  # the menu board
    for k in range(3):
        s.rect(0.39, 0.11 + k * 0.065, 0.61 - (k % 2) * 0.06, 0.13 + k * 0.065, (240, 240, 230), "clear")
    s.emoji(E_TAVI, 0.19, 0.46, 0.40, "line:0.55")
    s.emoji(E_REMY, 0.81, 0.46, 0.40, "line:0.55", flip=True)
    counter(s, 0.66, 1.02)
    s.ellipse(0.28, 0.76, 0.72, 0.84, (250, 250, 250), "solid", halo=True)
    s.emoji(E["coffee"], 0.50, 0.60, 0.34, "solid")


def ep04(s):  # a cat at the window
    interior(s, floor=0.84, paper_ink=None)
    window(s, 0.14, 0.10, 0.86, 0.74, SKY_DAY)
    s.emoji(E["cloud"], 0.30, 0.24, 0.12, "outline", halo=False)
    s.rect(0.10, 0.72, 0.90, 0.78, WOOD_DARK, "solid")
    s.emoji(E["tulip"], 0.76, 0.60, 0.22, "solid")
    s.emoji(E_CAT, 0.44, 0.53, 0.40, "solid", flip=True)


def ep05(s):  # the cat gets a name and a bowl
    interior(s, floor=0.66, paper_ink=None, floor_ink="rows:2")
    window(s, 0.10, 0.10, 0.40, 0.42, SKY_DAY)
    window_bars(s, 0.10, 0.10, 0.40, 0.42)
    s.emoji(E_TAVI, 0.72, 0.30, 0.36, "line:0.55")
    s.emoji(E_CAT, 0.34, 0.74, 0.30, "solid")
    s.emoji(E["bowl"], 0.70, 0.84, 0.16, "solid")
    s.emoji(E["heart"], 0.52, 0.46, 0.09, "solid")


def ep06(s):  # books on the shelf
    interior(s, floor=0.82, paper_ink=None)
    s.rect(0.06, 0.06, 0.56, 0.82, WOOD_DARK, "solid")
    for k, y in enumerate((0.10, 0.34, 0.58)):
        s.rect(0.09, y, 0.53, y + 0.20, (236, 214, 180), "clear")
        s.emoji(E["books"], 0.22, y + 0.105, 0.19, "solid")
        s.emoji(E["books"], 0.42, y + 0.105, 0.19, "solid", flip=k % 2 == 1)
    s.emoji(E_REMY, 0.78, 0.50, 0.30, "line:0.55", flip=True)
    s.emoji(E["book"], 0.78, 0.76, 0.16, "solid")


def ep07(s):  # strawberry cake
    interior(s, floor=0.60, paper_ink=None)
    s.rect(0, 0.56, 1, 1, (250, 226, 226), "rows:2")
    s.ellipse(0.14, 0.70, 0.86, 0.90, (255, 255, 255), "outline", halo=True)
    s.emoji(E["cake"], 0.50, 0.54, 0.52, "line:0.68")
    s.emoji(E["strawberry"], 0.14, 0.20, 0.14, "solid")
    s.emoji(E["strawberry"], 0.86, 0.22, 0.12, "solid")
    s.emoji(E["strawberry"], 0.86, 0.86, 0.12, "solid")


def ep08(s):  # herb pots by the door
    s.motif = "bird"
    sky(s, SKY_DAY)
    s.emoji(E["butterfly"], 0.16, 0.12, 0.12, "solid")
    s.rect(0.0, 0.20, 1.0, 0.82, WALL, "bricks")
    s.rect(0.08, 0.26, 0.38, 0.82, WOOD, "solid")
    s.rect(0.50, 0.30, 0.92, 0.56, GLASS, "rows:3")
    window_bars(s, 0.50, 0.30, 0.92, 0.56)
    s.rect(0.46, 0.56, 0.96, 0.60, WOOD_DARK, "solid")
    s.rect(0, 0.82, 1, 1, (190, 180, 170), "solid")
    for x, e in ((0.52, "potted"), (0.70, "herb"), (0.88, "potted")):
        s.emoji(E[e], x, 0.72, 0.2, "solid")
    s.emoji(E_TAVI, 0.23, 0.55, 0.28, "line:0.55")


def ep09(s):  # summer sun comes into the cafe
    interior(s, floor=0.70, paper_ink=None)
    window(s, 0.08, 0.08, 0.60, 0.54, SKY_DAY)
    s.emoji(E["sun"], 0.21, 0.195, 0.20, "solid")
    window_bars(s, 0.08, 0.08, 0.60, 0.54)
    s.poly([(0.10, 0.56), (0.58, 0.56), (0.98, 1.0), (0.40, 1.0)], (255, 236, 170), "clear")
    table(s, 0.76, 0.56, 0.38, 0.3)
    s.emoji(E["bubbletea"], 0.68, 0.46, 0.17, "solid")
    s.emoji(E["tropical"], 0.84, 0.46, 0.17, "solid")
    s.emoji(E_CAT, 0.44, 0.84, 0.2, "solid")


def ep10(s):  # fireworks over the hill
    sky(s, SKY_NIGHT, "solid")
    burst(s, 0.28, 0.26, 0.20, (255, 120, 160))
    burst(s, 0.74, 0.20, 0.15, (255, 220, 100), rays=10)
    burst(s, 0.64, 0.52, 0.09, (140, 220, 255), rays=8)
    s.emoji(E["star"], 0.10, 0.56, 0.05, "clear", halo=False)
    s.emoji(E["star"], 0.92, 0.46, 0.05, "clear", halo=False)
    s.ellipse(-0.4, 0.72, 1.4, 1.6, (40, 80, 60), "clear")
    s.emoji(E_TAVI, 0.38, 0.80, 0.22, "line:0.55")
    s.emoji(E_REMY, 0.60, 0.80, 0.22, "line:0.55", flip=True)
    s.emoji(E_CAT, 0.82, 0.90, 0.12, "solid")


def ep11(s):  # the wind chime and summer visitors
    interior(s, floor=0.72, paper_ink=None)
    window(s, 0.06, 0.06, 0.94, 0.42, (170, 220, 240))
    s.rect(0.06, 0.30, 0.94, 0.42, (80, 160, 210), "rows:2")
    s.emoji(E["chime"], 0.50, 0.19, 0.20, "solid")
    s.emoji(E["grandma"], 0.22, 0.58, 0.26, "line:0.55")
    s.emoji(E["girl"], 0.78, 0.60, 0.24, "line:0.55", flip=True)
    table(s, 0.50, 0.72, 0.5, 0.26)
    s.emoji(E["shaved_ice"], 0.36, 0.64, 0.15, "solid")
    s.emoji(E["shaved_ice"], 0.64, 0.64, 0.15, "solid")


def ep12(s):  # the fluffy sofa
    interior(s, floor=0.78, paper_ink=None)
    s.rect(0.30, 0.08, 0.70, 0.34, (210, 160, 120), "outline", halo=True)
    s.emoji(E["cat_face"] if "cat_face" in E else E_CAT_FACE, 0.50, 0.21, 0.18, "solid")
    s.emoji(E["sofa"], 0.50, 0.62, 0.50, "solid")
    s.emoji(E_CAT, 0.40, 0.46, 0.16, "solid")
    s.emoji(E["yarn"], 0.86, 0.88, 0.14, "solid")


def ep13(s):  # falling leaves in front of the cafe
    s.motif = "petal"
    sky(s, SKY_DUSK)
    s.emoji(E["tree"], 0.82, 0.40, 0.56, "solid", autumn=True)
    for x, y, e, r in ((0.10, 0.12, "maple", 20), (0.30, 0.08, "leaves", 0), (0.56, 0.16, "maple", -30),
                       (0.14, 0.36, "leaves", 40), (0.62, 0.34, "maple", 10)):
        s.emoji(E[e], x, y, 0.09, "solid", rot=r)
    s.rect(0, 0.80, 1, 1, (200, 150, 100), "speckle:12")
    cafe_front(s, 0.08, 0.58, 0.80, 0.52, awning=True)
    s.emoji(E_TAVI, 0.72, 0.74, 0.18, "line:0.55")
    s.emoji(E["broom"], 0.86, 0.80, 0.18, "solid", rot=-15)
    s.emoji(E["leaves"], 0.66, 0.93, 0.08, "clear", halo=False)


def ep14(s):  # the harvest moon on the terrace
    sky(s, SKY_NIGHT, "solid")
    s.emoji(E["moon"], 0.66, 0.26, 0.34, "clear", halo=False)
    for x, y in ((0.12, 0.10), (0.30, 0.22), (0.92, 0.52), (0.18, 0.48)):
        s.emoji(E["star"], x, y, 0.05, "clear", halo=False)
    s.rect(0, 0.70, 1, 1, (90, 70, 60), "clear")
    s.rect(0, 0.70, 1, 0.74, WOOD_DARK, "solid")
    for i in range(9):
        s.rect(0.02 + i * 0.12, 0.74, 0.05 + i * 0.12, 0.92, WOOD_DARK, "solid")
    s.rect(0, 0.90, 1, 0.94, WOOD_DARK, "solid")
    s.emoji(E["dango"], 0.50, 0.60, 0.20, "solid")
    s.emoji(E_TAVI, 0.24, 0.58, 0.24, "line:0.55")
    s.emoji(E_REMY, 0.80, 0.58, 0.24, "line:0.55", flip=True)


def ep15(s):  # chestnuts, sweet potatoes and children
    interior(s, floor=0.70, paper_ink=None)
    counter(s, 0.52, 1.02)
    s.emoji(E["child"], 0.20, 0.32, 0.28, "line:0.55")
    s.emoji(E["boy"], 0.50, 0.30, 0.28, "line:0.55")
    s.emoji(E_TAVI, 0.82, 0.30, 0.30, "line:0.55", flip=True)
    for x, e in ((0.16, "chestnut"), (0.38, "potato"), (0.62, "chestnut"), (0.84, "potato")):
        s.emoji(E[e], x, 0.74, 0.16, "solid")
    s.emoji(E_CAT, 0.50, 0.92, 0.1, "solid")


def ep16(s):  # Remy paints the cat
    interior(s, floor=0.76, paper_ink=None)
    s.line([(0.20, 0.96), (0.36, 0.16)], WOOD, 0.025, "solid")
    s.line([(0.62, 0.96), (0.46, 0.16)], WOOD, 0.025, "solid")
    s.rect(0.14, 0.14, 0.68, 0.56, (255, 255, 255), "outline", halo=True)
    s.emoji(E_CAT_FACE, 0.41, 0.35, 0.30, "solid")
    s.rect(0.12, 0.56, 0.70, 0.60, WOOD_DARK, "solid")
    s.emoji(E_REMY, 0.84, 0.44, 0.28, "line:0.55", flip=True)
    s.emoji(E["palette"], 0.84, 0.70, 0.16, "solid")
    s.emoji(E_CAT, 0.20, 0.88, 0.18, "solid")


def ep17(s):  # first snow
    sky(s, (200, 210, 230), "rows:3")
    for x, y in ((0.08, 0.08), (0.34, 0.14), (0.62, 0.06), (0.90, 0.16), (0.20, 0.30), (0.80, 0.34),
                 (0.50, 0.24)):
        s.emoji(E["snow"], x, y, 0.09, "solid", halo=True)
    s.ellipse(-0.4, 0.74, 1.4, 1.7, (250, 250, 255), "rows:3")
    cafe_front(s, 0.08, 0.60, 0.84, 0.52, awning=False, lit=True, window_ink="solid")
    s.poly([(0.03, 0.53), (0.34, 0.355), (0.65, 0.53), (0.65, 0.50), (0.34, 0.33), (0.03, 0.50)],
           (255, 255, 255), "clear")
    s.emoji(E["snowman"], 0.80, 0.72, 0.28, "solid")
    s.emoji(E["scarf"], 0.93, 0.88, 0.10, "solid")


def ep18(s):  # two lights on a winter evening
    interior(s, floor=0.78, paper=(120, 96, 110), paper_ink="solid")
    window(s, 0.06, 0.08, 0.40, 0.46, SKY_NIGHT, view_ink="clear")
    s.emoji(E["snow"], 0.16, 0.18, 0.07, "solid", halo=False)
    s.emoji(E["snow"], 0.31, 0.33, 0.07, "solid", halo=False)
    window_bars(s, 0.06, 0.08, 0.40, 0.46)
    s.line([(0.62, 0.0), (0.62, 0.12)], (60, 60, 60), 0.01, "clear")
    s.emoji(E["bulb"], 0.62, 0.18, 0.14, "clear", rot=180)
    s.line([(0.86, 0.0), (0.86, 0.20)], (60, 60, 60), 0.01, "clear")
    s.emoji(E["bulb"], 0.86, 0.26, 0.14, "clear", rot=180)
    s.emoji(E["tree_xmas"], 0.22, 0.68, 0.36, "clear")
    s.emoji(E["candle"], 0.56, 0.60, 0.16, "clear")
    table(s, 0.66, 0.70, 0.40, 0.30)
    s.emoji(E_CAT, 0.88, 0.90, 0.14, "clear")


def ep19(s):  # a winter gift: the flower pot
    interior(s, floor=0.76, paper_ink=None)
    window(s, 0.30, 0.06, 0.70, 0.34, (200, 210, 230))
    s.emoji(E["snow"], 0.42, 0.16, 0.08, "solid", halo=True)
    s.emoji(E["snow"], 0.58, 0.24, 0.08, "solid", halo=True)
    window_bars(s, 0.30, 0.06, 0.70, 0.34)
    s.emoji(E_TAVI, 0.18, 0.52, 0.32, "line:0.55")
    s.emoji(E_REMY, 0.82, 0.52, 0.32, "line:0.55", flip=True)
    s.emoji(E["tulip"], 0.50, 0.56, 0.28, "solid")
    s.emoji(E["gift"], 0.38, 0.86, 0.16, "solid")
    s.emoji(E_CAT, 0.66, 0.88, 0.16, "solid")


def ep20(s):  # spring again: the two face each other
    s.motif = "petal"
    sky(s, SKY_DAY)
    s.emoji(E["blossom"], 0.10, 0.10, 0.10, "solid")
    s.emoji(E["blossom"], 0.30, 0.06, 0.08, "solid")
    s.emoji(E["blossom"], 0.70, 0.07, 0.09, "solid")
    s.emoji(E["blossom"], 0.90, 0.14, 0.10, "solid")
    s.emoji(E["heart"], 0.50, 0.30, 0.12, "solid")
    s.rect(0, 0.72, 1, 1, GRASS, "solid")
    for i in range(11):
        s.emoji(E["sprout"], 0.05 + i * 0.09, 0.94, 0.07, "clear", halo=False)
    s.emoji(E_TAVI, 0.26, 0.56, 0.36, "line:0.55", flip=True)
    s.emoji(E_REMY, 0.74, 0.56, 0.36, "line:0.55")
    s.emoji(E_CAT, 0.50, 0.78, 0.16, "clear")


EPISODES = [ep01, ep02, ep03, ep04, ep05, ep06, ep07, ep08, ep09, ep10,
            ep11, ep12, ep13, ep14, ep15, ep16, ep17, ep18, ep19, ep20]

# Epilogue pictures per episode: (centre x, centre y, width) of each crop, top to bottom;
# a fourth number takes the crop from that episode's scene instead.
FOCUS = [
    [(0.5, 0.5, 1.0), (0.45, 0.62, 0.55), (0.455, 0.3, 0.4)],
    [(0.5, 0.5, 1.0), (0.30, 0.52, 0.72), (0.78, 0.62, 0.5)],
    [(0.5, 0.5, 1.0), (0.2, 0.5, 0.45), (0.5, 0.65, 0.5)],
    [(0.5, 0.45, 1.0), (0.44, 0.55, 0.55), (0.76, 0.6, 0.4)],
    [(0.5, 0.5, 1.0), (0.72, 0.32, 0.5), (0.5, 0.8, 0.6)],
    [(0.5, 0.5, 1.0), (0.32, 0.3, 0.55), (0.75, 0.6, 0.75)],
    [(0.5, 0.5, 1.0), (0.5, 0.5, 0.6), (0.5, 0.3, 1.0)],
    [(0.5, 0.5, 1.0), (0.7, 0.72, 0.55), (0.24, 0.52, 0.45)],
    [(0.5, 0.5, 1.0), (0.3, 0.3, 0.55), (0.7, 0.62, 0.6)],
    [(0.5, 0.3, 1.0), (0.5, 0.8, 0.6), (0.3, 0.25, 0.5)],
    [(0.5, 0.5, 1.0), (0.5, 0.2, 0.5), (0.5, 0.62, 0.8)],
    [(0.5, 0.45, 1.0), (0.5, 0.21, 0.5), (0.5, 0.58, 0.65)],
    [(0.5, 0.5, 1.0), (0.76, 0.78, 0.45), (0.35, 0.2, 0.6)],
    [(0.5, 0.4, 1.0), (0.66, 0.26, 0.5), (0.5, 0.6, 0.8)],
    [(0.5, 0.5, 1.0), (0.36, 0.3, 0.6), (0.5, 0.76, 0.8)],
    [(0.5, 0.5, 1.0), (0.41, 0.35, 0.55), (0.75, 0.52, 0.65)],
    [(0.5, 0.5, 1.0), (0.80, 0.74, 0.45), (0.34, 0.62, 0.6)],
    [(0.5, 0.5, 1.0), (0.74, 0.22, 0.5), (0.22, 0.66, 0.5)],
    [(0.5, 0.5, 1.0), (0.5, 0.56, 0.5), (0.5, 0.86, 0.6)],
    [(0.5, 0.5, 1.0), (0.5, 0.5, 0.8), (0.5, 0.5, 1.0, 0)],
]
