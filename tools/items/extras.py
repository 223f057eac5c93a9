"""The item collection's companions: the 20 stage cups, the cafe panel with its
20 items (in the order of the 20 achievements), the tutorial board "dog" and
the tutorial text "Xml/HowTo". Called by make_items.py."""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

TEXT_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SS = 4  # drawing is done at 4× and scaled down, for smooth edges


def rgb(hexc, a=255):
    return (int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16), a)


def finish(img, size):
    return img.resize(size, Image.LANCZOS)


# ---------------------------------------------------------------- cups

# Twenty cups: ten shapes, each in two colourings with their own pattern.
CUP_STYLES = [
    ("mug", "#e8a0a8", "#ffffff", "dots"), ("teacup", "#8fc3e0", "#ffffff", "band"),
    ("latte", "#f0e2c8", "#c08a5a", "band"), ("tumbler", "#b8d8b0", "#ffffff", "stripes"),
    ("espresso", "#c0584a", "#f8e8d0", "plain"), ("goblet", "#d8c0e8", "#9a70c0", "band"),
    ("stein", "#f2c75a", "#ffffff", "stripes"), ("bowl", "#f4d6a8", "#d07850", "dots"),
    ("yunomi", "#6f9a7a", "#e8f0d8", "waves"), ("takeaway", "#d8b48a", "#6a4a3a", "band"),
    ("mug", "#5a7fb8", "#f0f4ff", "stripes"), ("teacup", "#f2b6c8", "#d05a7a", "dots"),
    ("latte", "#c8e0f0", "#ffffff", "plain"), ("tumbler", "#f0a060", "#fff0d8", "dots"),
    ("espresso", "#3a3a48", "#e0c080", "band"), ("goblet", "#f0d070", "#c08a20", "stripes"),
    ("stein", "#a87850", "#f0d8b0", "band"), ("bowl", "#9ad0c8", "#ffffff", "waves"),
    ("yunomi", "#c86a5a", "#f8e0c8", "stripes"), ("takeaway", "#f0f0f0", "#e05a6a", "dots"),
]


def cup_body(shape):
    """Outline polygon of the cup body and its handle box, in a 128-unit frame."""
    if shape == "mug":
        return [(30, 34), (90, 34), (88, 108), (32, 108)], ("ring", 88, 50, 112, 92)
    if shape == "teacup":
        return [(22, 46), (98, 46), (84, 92), (36, 92)], ("ring", 90, 52, 112, 76)
    if shape == "latte":
        return [(38, 20), (82, 20), (78, 112), (42, 112)], None
    if shape == "tumbler":
        return [(32, 36), (88, 36), (82, 110), (38, 110)], None
    if shape == "espresso":
        return [(38, 60), (82, 60), (76, 98), (44, 98)], ("ring", 76, 64, 96, 86)
    if shape == "goblet":
        return [(30, 22), (90, 22), (80, 66), (40, 66)], ("stem", 56, 66, 64, 100)
    if shape == "stein":
        return [(34, 26), (86, 26), (86, 110), (34, 110)], ("ring", 84, 40, 112, 92)
    if shape == "bowl":
        return [(16, 50), (112, 50), (94, 98), (34, 98)], None
    if shape == "yunomi":
        return [(36, 28), (84, 28), (82, 108), (38, 108)], None
    return [(34, 30), (86, 30), (78, 112), (42, 112)], ("lid", 30, 18, 90, 32)


def make_cup(style):
    shape, body, accent, pattern = style
    w = 128 * SS
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    poly, extra = cup_body(shape)
    pts = [(x * SS, y * SS) for x, y in poly]
    outline = (90, 60, 50, 255)
    if shape == "teacup" or shape == "espresso":
        d.ellipse([14 * SS, 92 * SS, 114 * SS, 110 * SS] if shape == "teacup" else [30 * SS, 96 * SS, 98 * SS, 108 * SS],
                  fill=rgb(body), outline=outline, width=3 * SS)
    if extra and extra[0] == "ring":
        _, x0, y0, x1, y1 = extra
        d.ellipse([x0 * SS, y0 * SS, x1 * SS, y1 * SS], outline=outline, width=10 * SS)
        d.ellipse([x0 * SS + 3 * SS, y0 * SS + 3 * SS, x1 * SS - 3 * SS, y1 * SS - 3 * SS], outline=rgb(body), width=4 * SS)
    if extra and extra[0] == "stem":
        _, x0, y0, x1, y1 = extra
        d.rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=rgb(body), outline=outline, width=2 * SS)
        d.ellipse([40 * SS, 98 * SS, 80 * SS, 110 * SS], fill=rgb(body), outline=outline, width=3 * SS)
    d.polygon(pts, fill=rgb(body), outline=outline, width=3 * SS)
    # The pattern, clipped to the body.
    mask = Image.new("L", (w, w), 0)
    ImageDraw.Draw(mask).polygon(pts, fill=255)
    pat = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    p = ImageDraw.Draw(pat)
    xs = [x for x, _ in poly]
    ys = [y for _, y in poly]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    if pattern == "dots":
        for j, y in enumerate(range(y0 + 10, y1, 16)):
            for x in range(x0 + 6 + (j % 2) * 8, x1, 16):
                p.ellipse([(x - 3) * SS, (y - 3) * SS, (x + 3) * SS, (y + 3) * SS], fill=rgb(accent))
    elif pattern == "stripes":
        for y in range(y0 + 12, y1 - 4, 14):
            p.rectangle([x0 * SS, y * SS, x1 * SS, (y + 5) * SS], fill=rgb(accent))
    elif pattern == "band":
        mid = (y0 + y1) // 2
        p.rectangle([x0 * SS, (mid - 7) * SS, x1 * SS, (mid + 7) * SS], fill=rgb(accent))
    elif pattern == "waves":
        for base in range(y0 + 16, y1 - 6, 18):
            pts2 = [((x0 + t) * SS, (base + 4 * math.sin(t / 5.0)) * SS) for t in range(0, x1 - x0 + 1)]
            p.line(pts2, fill=rgb(accent), width=4 * SS)
    img.paste(pat, (0, 0), Image.composite(pat, Image.new("RGBA", (w, w), (0, 0, 0, 0)), mask))
    d.polygon(pts, outline=outline, width=3 * SS)
    if extra and extra[0] == "lid":
        _, lx0, ly0, lx1, ly1 = extra
        d.rounded_rectangle([lx0 * SS, ly0 * SS, lx1 * SS, ly1 * SS], radius=5 * SS, fill=rgb(accent), outline=outline, width=3 * SS)
    # Rim highlight.
    d.line([(poly[0][0] + 3) * SS, (poly[0][1] + 3) * SS, (poly[1][0] - 3) * SS, (poly[1][1] + 3) * SS],
           fill=(255, 255, 255, 160), width=2 * SS)
    return finish(img, (128, 128))


def make_cups(assets):
    folder = os.path.join(assets, "Textures", "Cups")
    os.makedirs(folder, exist_ok=True)
    cups = []
    for i, style in enumerate(CUP_STYLES):
        cup = make_cup(style)
        cup.save(os.path.join(folder, "%d.png" % i), optimize=True)
        cups.append(cup)
    digests = {c.tobytes() for c in cups}
    assert len(digests) == len(cups), "two cups look the same"
    return cups


# ---------------------------------------------------------------- cafe panel

PANEL = (576, 432)

# The 20 cafe items, in the order of the achievements they unlock.
CAFE_ITEMS = [
    "a pretty bowl", "interesting books", "a sweet cake", "the pots", "two forks",
    "another book", "funny phrases", "someone else's drink", "an interior", "the sun",
    "the fluffy sofa", "the cat", "a cute cat picture frame", "another cat picture frame",
    "bright lighting", "a second light", "a beautiful flower pot", "grass outside",
    "Remy", "Tavi facing Remy",
]


def emoji_sprite(font, emoji, size, mirror=False):
    img = font.image(emoji)
    a = np.array(img)
    ys, xs = np.nonzero(a[:, :, 3] > 8)
    img = img.crop((xs.min(), ys.min(), xs.max() + 1, ys.max() + 1))
    scale = size / max(img.size)
    img = img.resize((max(1, round(img.size[0] * scale)), max(1, round(img.size[1] * scale))), Image.LANCZOS)
    if mirror:
        img = img.transpose(Image.FLIP_LEFT_RIGHT)
    return img


def layer():
    return Image.new("RGBA", PANEL, (0, 0, 0, 0))


def place(font, emoji, size, cx, bottom, mirror=False):
    out = layer()
    sprite = emoji_sprite(font, emoji, size, mirror)
    out.alpha_composite(sprite, (int(cx - sprite.size[0] / 2), int(bottom - sprite.size[1])))
    return out


def draw_layer(fn):
    big = Image.new("RGBA", (PANEL[0] * SS, PANEL[1] * SS), (0, 0, 0, 0))
    fn(ImageDraw.Draw(big), lambda *v: [c * SS for c in v])
    return big.resize(PANEL, Image.LANCZOS)


def cafe_background():
    def paint(d, s):
        d.rectangle(s(0, 0, 576, 300), fill=rgb("#f6e7d2"))
        for x in range(0, 576, 24):
            d.line(s(x, 0, x, 300), fill=rgb("#f0dcc2"), width=2 * SS)
        d.rectangle(s(0, 300, 576, 432), fill=rgb("#c8946a"))
        for y in range(310, 432, 22):
            d.line(s(0, y, 576, y), fill=rgb("#b78257"), width=2 * SS)
        d.rectangle(s(0, 292, 576, 302), fill=rgb("#a87250"))
        # Window with sky.
        d.rounded_rectangle(s(36, 52, 204, 206), radius=8 * SS, fill=rgb("#8a5a3c"))
        d.rectangle(s(46, 62, 194, 196), fill=rgb("#bfe3f2"))
        d.line(s(120, 62, 120, 196), fill=rgb("#8a5a3c"), width=5 * SS)
        d.line(s(46, 129, 194, 129), fill=rgb("#8a5a3c"), width=5 * SS)
        # Shelf.
        d.rectangle(s(226, 112, 344, 120), fill=rgb("#8a5a3c"))
        # Counter.
        d.rectangle(s(330, 232, 576, 246), fill=rgb("#7a4a30"))
        d.rectangle(s(338, 246, 576, 330), fill=rgb("#a0683c"))
        for x in range(350, 576, 40):
            d.rectangle(s(x, 256, x + 28, 318), outline=rgb("#8a5634"), width=3 * SS)
        # Table.
        d.ellipse(s(176, 300, 316, 322), fill=rgb("#8a5a3c"))
        d.rectangle(s(240, 312, 252, 376), fill=rgb("#7a4a30"))
        d.ellipse(s(214, 370, 278, 384), fill=rgb("#7a4a30"))
    return draw_layer(paint)


def cafe_items(font):
    items = []
    items.append(place(font, "🥣", 40, 206, 306))                       # 0 a pretty bowl
    items.append(place(font, "📚", 48, 256, 113))                       # 1 interesting books
    items.append(place(font, "🍰", 42, 398, 236))                       # 2 a sweet cake
    pots = place(font, "🫖", 44, 442, 236)                              # 3 the pots
    pots.alpha_composite(place(font, "🍯", 28, 478, 236))
    items.append(pots)

    def two_forks(d, s):                                                # 4 two forks
        for x0 in (282, 298):
            d.line(s(x0, 292, x0, 312), fill=rgb("#c8ccd4"), width=3 * SS)
            d.rounded_rectangle(s(x0 - 4, 288, x0 + 4, 294), radius=2 * SS, fill=rgb("#c8ccd4"))
            for t in (-4, -1, 2, 4):
                d.line(s(x0 + t, 278, x0 + t, 290), fill=rgb("#c8ccd4"), width=1 * SS + 2)
    items.append(draw_layer(two_forks))
    items.append(place(font, "📖", 40, 318, 113))                       # 5 another book

    def chalkboard(d, s):                                               # 6 funny phrases
        d.rounded_rectangle(s(430, 58, 548, 150), radius=4 * SS, fill=rgb("#8a5a3c"))
        d.rectangle(s(437, 65, 541, 143), fill=rgb("#3e5a4a"))
        for i, y in enumerate((80, 98, 116)):
            pts = [s(446 + t, y + 3 * math.sin(t / (3.0 + i))) for t in range(0, 60 - i * 12)]
            d.line([tuple(p) for p in pts], fill=rgb("#f4f0e0"), width=2 * SS)
        d.ellipse(s(510, 104, 530, 124), outline=rgb("#f2c0c8"), width=2 * SS)
        d.line(s(446, 132, 470, 132), fill=rgb("#f2d06a"), width=2 * SS)
    items.append(draw_layer(chalkboard))
    items.append(place(font, "🧋", 36, 262, 306))                       # 7 someone else's drink

    def interior(d, s):                                                 # 8 an interior: a rug
        d.ellipse(s(120, 382, 380, 426), fill=rgb("#d86a5a"))
        d.ellipse(s(138, 388, 362, 420), outline=rgb("#f2c27a"), width=3 * SS)
    rug = draw_layer(interior)
    rug.alpha_composite(place(font, "🕰", 40, 285, 62))
    items.append(rug)

    def sunlight(d, s):                                                 # 9 the sun came in
        d.polygon([tuple(s(46, 196)), tuple(s(194, 196)), tuple(s(330, 420)), tuple(s(120, 420))], fill=(255, 236, 150, 70))
    sun = draw_layer(sunlight)
    sun.alpha_composite(place(font, "☀", 40, 160, 112))
    items.append(sun)
    items.append(place(font, "🛋", 128, 96, 392))                       # 10 the fluffy sofa
    items.append(place(font, "🐈", 56, 168, 420))                       # 11 the cat

    def frame(x0, emoji):
        def paint(d, s):
            d.rectangle(s(x0, 150, x0 + 50, 206), fill=rgb("#c8884a"))
            d.rectangle(s(x0 + 5, 155, x0 + 45, 201), fill=rgb("#fff8ec"))
        f = draw_layer(paint)
        f.alpha_composite(place(font, emoji, 34, x0 + 25, 196))
        return f
    items.append(frame(230, "🐱"))                                      # 12 a cat picture frame
    items.append(frame(290, "😺"))                                      # 13 another one

    def lamp(cx):
        def paint(d, s):
            d.ellipse(s(cx - 60, 40, cx + 60, 150), fill=(255, 240, 170, 60))
            d.line(s(cx, 0, cx, 52), fill=rgb("#5a4a40"), width=2 * SS)
            d.polygon([tuple(s(cx - 22, 72)), tuple(s(cx + 22, 72)), tuple(s(cx + 10, 50)), tuple(s(cx - 10, 50))], fill=rgb("#e8b04a"))
            d.ellipse(s(cx - 7, 68, cx + 7, 82), fill=rgb("#fff4c0"))
        return draw_layer(paint)
    items.append(lamp(250))                                             # 14 bright lighting
    items.append(lamp(470))                                             # 15 two lights

    def pot(d, s):                                                      # 16 a flower pot
        d.polygon([tuple(s(334, 206)), tuple(s(374, 206)), tuple(s(368, 236)), tuple(s(340, 236))], fill=rgb("#c8643c"))
        d.rectangle(s(330, 200, 378, 208), fill=rgb("#b0542f"))
    flower = draw_layer(pot)
    flower.alpha_composite(place(font, "💐", 52, 354, 204))
    items.append(flower)

    def grass(d, s):                                                    # 17 grass outside
        d.rectangle(s(46, 172, 194, 196), fill=rgb("#7cc06a"))
        for x in range(48, 194, 7):
            d.polygon([tuple(s(x, 174)), tuple(s(x + 3, 160 + (x * 7) % 9)), tuple(s(x + 6, 174))], fill=rgb("#5aa04a"))
    items.append(draw_layer(grass))
    items.append(place(font, "🙋", 84, 372, 400))                       # 18 Remy came to Tavi
    items.append(place(font, "💁", 80, 530, 240, mirror=True))          # 19 facing each other
    assert len(items) == len(CAFE_ITEMS)
    return items


def make_cafe(font, assets, docs):
    folder = os.path.join(assets, "Textures", "Cafe")
    os.makedirs(folder, exist_ok=True)
    bg = cafe_background()
    bg.save(os.path.join(folder, "background.png"), optimize=True)
    full = bg.copy()
    items = cafe_items(font)
    for i, item in enumerate(items):
        item.save(os.path.join(folder, "%d.png" % i), optimize=True)
        full.alpha_composite(item)
    full.save(os.path.join(docs, "cafe.png"), optimize=True)
    return bg, items


# ---------------------------------------------------------------- tutorial

# The tutorial board, top row first (board row 4 at the top, row 0 at the
# bottom; columns from the left).
DOG = [
    "##...",
    "###.#",
    "#####",
    ".####",
    ".#.#.",
]
DOG_COLOURS = {"#": "#a8703c"}
DOG_EYE = (1, 1)  # x, picture row: a darker eye pixel

# The line goals of tutorial pages 3 to 7: (column, row), -1 = none.
GOALS = [(-1, 3), (1, -1), (3, -1), (-1, 2), (2, 1)]


def runs(cells):
    out, run = [], 0
    for c in cells:
        if c:
            run += 1
        elif run:
            out.append(run)
            run = 0
    if run:
        out.append(run)
    return out


def check_dog_pages(rows):
    """Every goal line is non-empty, and no page's goal is met before its page
    when the player completes the earlier goals exactly."""
    n = len(rows)
    sol = [[rows[n - 1 - y][x] == "#" for x in range(n)] for y in range(n)]  # [y][x], y from the bottom
    marked = [[False] * n for _ in range(n)]

    def row_cells(grid, y):
        return [grid[y][x] for x in range(n)]

    def col_cells(grid, x):
        return [grid[y][x] for y in range(n - 1, -1, -1)]

    def complete(kind, i):
        if kind == "row":
            return runs(row_cells(marked, i)) == runs(row_cells(sol, i))
        return runs(col_cells(marked, i)) == runs(col_cells(sol, i))

    def goal_met(goal):
        c, r = goal
        return (c == -1 or complete("col", c)) and (r == -1 or complete("row", r))

    for c, r in GOALS:
        if c >= 0:
            assert any(col_cells(sol, c)), "column %d is empty" % c
        if r >= 0:
            assert any(row_cells(sol, r)), "row %d is empty" % r
    for c, r in GOALS:
        assert not goal_met((c, r)), "the goal (%d, %d) is met before its page" % (c, r)
        for y in range(n):
            for x in range(n):
                if sol[y][x] and (x == c or y == r):
                    marked[y][x] = True
        assert goal_met((c, r))


def make_dog(checker, assets):
    check_dog_pages(DOG)
    n = len(DOG)
    rgba = np.zeros((n, n, 4), np.uint8)
    for y, row in enumerate(DOG):
        for x, ch in enumerate(row):
            if ch == "#":
                rgba[y, x] = rgb(DOG_COLOURS["#"])
    ex, ey = DOG_EYE
    rgba[ey, ex] = rgb("#4a2e1c")
    report = checker.check([rgba])[0]
    assert report["passes"], report["problems"]
    folder = os.path.join(assets, "Textures", "HowTo")
    os.makedirs(folder, exist_ok=True)
    Image.fromarray(rgba, "RGBA").save(os.path.join(folder, "dog.png"))
    return rgba


# Eight pages: English, Japanese, Korean. Rows and columns are counted as the
# player sees them: the tutorial's row 3 is the second row from the top.
HOWTO = [
    ("Welcome to the cafe! Every puzzle hides a little picture. Let's learn how to find it.",
     "カフェへようこそ！パズルの中には小さな絵がかくれています。見つけ方を覚えましょう。",
     "카페에 오신 걸 환영해요! 퍼즐마다 작은 그림이 숨어 있어요. 찾는 방법을 배워 봐요."),
    ("The numbers beside each row and above each column tell how many cells are filled in that line, in order.",
     "行の横と列の上の数字は、その列でぬりつぶすマスの数を順番に表しています。",
     "각 줄 옆과 각 칸 위의 숫자는 그 줄에서 칠해야 할 칸의 수를 순서대로 알려 줘요."),
    ("\"3 1\": three filled cells, at least one empty cell, then one filled cell.",
     "「3 1」は、3マスぬって1マス以上あけ、また1マスぬるという意味です。",
     "'3 1'은 세 칸을 칠하고 한 칸 이상 비운 뒤 한 칸을 칠한다는 뜻이에요."),
    ("The second row from the top says 3 1: three, a gap and one make exactly five cells. "
     "Fill the first three cells, then the last one.",
     "上から2番目の行は「3 1」。3と空き1マスと1で、ちょうど5マス。左の3マスと右はしの1マスをぬりましょう。",
     "위에서 두 번째 줄은 '3 1'. 3, 빈칸 하나, 1이면 딱 다섯 칸이에요. 왼쪽 세 칸과 맨 오른쪽 한 칸을 칠하세요."),
    ("The second column says 5: every cell is filled. Drag down the whole column.",
     "左から2番目の列は「5」。全部ぬります。列をなぞりましょう。",
     "왼쪽에서 두 번째 칸은 '5'. 모든 칸을 칠해요. 칸 전체를 드래그하세요."),
    ("Fourth column, 3: fill its bottom three cells.",
     "4番目の列は「3」。下の3マスをぬりましょう。",
     "네 번째 칸은 '3'. 아래 세 칸을 칠하세요."),
    ("The middle row says 5: fill it all. Choose X to mark cells you know stay empty.",
     "まん中の行は「5」。全部ぬりましょう。空白とわかったマスは、Xを選んで印をつけられます。",
     "가운데 줄은 '5'. 줄 전체를 칠하세요. 비어 있는 칸은 X를 골라 표시할 수 있어요."),
    ("Now finish the middle column (3) and the fourth row (4), then fill the last cell to complete the picture!",
     "まん中の列（3）と4番目の行（4）を完成させたら、残りの1マスをぬって絵を仕上げましょう！",
     "가운데 칸(3)과 네 번째 줄(4)을 완성한 뒤, 남은 한 칸을 칠해 그림을 완성하세요!"),
]


def xml_text(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def make_howto(assets):
    assert len(HOWTO) == 8
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The tutorial's eight pages, in order; each holds its text in English, Japanese and Korean.",
             "     Made by tools/items/make_items.py. -->",
             "<HowTo>"]
    for i, (eng, jap, kor) in enumerate(HOWTO):
        lines.append('  <Page id="%d">' % i)
        lines.append("    <eng>%s</eng>" % xml_text(eng))
        lines.append("    <jap>%s</jap>" % xml_text(jap))
        lines.append("    <kor>%s</kor>" % xml_text(kor))
        lines.append("  </Page>")
    lines.append("</HowTo>")
    with open(os.path.join(assets, "Xml", "HowTo.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def make_all(checker, font, assets, docs):
    os.makedirs(docs, exist_ok=True)
    cups = make_cups(assets)
    sheet = Image.new("RGBA", (10 * 136 + 8, 2 * 150 + 8), (250, 244, 236, 255))
    label = ImageFont.truetype(TEXT_FONT, 13, index=0)
    d = ImageDraw.Draw(sheet)
    for i, cup in enumerate(cups):
        x, y = 8 + (i % 10) * 136, 8 + (i // 10) * 150
        sheet.alpha_composite(cup, (x, y))
        d.text((x + 40, y + 128), "Stage %d" % (i + 1), fill=(90, 60, 50), font=label)
    sheet.save(os.path.join(docs, "cups.png"), optimize=True)
    make_cafe(font, assets, docs)
    make_dog(checker, assets)
    make_howto(assets)
