"""The intro's pictures and texts.

  assets/Textures/Intro/Scroll/<k>.png   the five pictures of the scrolling story (k = 0..4,
                                         in the order their fade-in steps run)
  assets/Textures/Intro/Page/<k>.png     the pictures of the four pages turned with buttons
  assets/Xml/Intro.xml                   their texts, per language
"""

from PIL import Image
import scenes
from scenes import E, E_TAVI, E_REMY, E_CAT
from canvas import Scene, HI

W, H = 480, 300


def _town(s):
    scenes.sky(s, scenes.SKY_DAY)
    s.rect(0, 0.62, 1, 1, (92, 160, 210))
    s.rect(0, 0.62, 1, 0.66, (160, 210, 236))
    s.ellipse(0.42, 0.40, 1.5, 1.3, scenes.GRASS)
    for k, x in enumerate((0.08, 0.2, 0.32)):
        s.rect(x, 0.50, x + 0.09, 0.64, ((236, 200, 170), (220, 180, 200), (200, 210, 230))[k])
        s.poly([(x - 0.01, 0.50), (x + 0.045, 0.44), (x + 0.10, 0.50)], scenes.ROOF)
    scenes.cafe_front(s, 0.66, 0.86, 0.50, 0.38, awning=False)


def scroll0(s):
    _town(s)
    s.emoji(E["cloud"], 0.3, 0.2, 0.1)
    s.emoji(E["bird"], 0.55, 0.26, 0.06)


def scroll1(s):
    scenes.sky(s, scenes.SKY_DAY)
    scenes.hill(s, 0.60)
    s.line([(0.1, 1.0), (0.5, 0.7), (0.8, 0.62)], (226, 200, 150), 0.06)
    s.emoji(E_TAVI, 0.48, 0.56, 0.22)
    s.emoji("\U0001F9F3", 0.62, 0.64, 0.10)
    s.emoji(E["cloud"], 0.2, 0.3, 0.08)


def scroll2(s):
    s.rect(0, 0, 1, 1, (236, 226, 214))
    for k in range(4):
        s.rect(0.05 + k * 0.24, 0.32, 0.22 + k * 0.24, 0.70, ((236, 200, 170), (220, 180, 200), (200, 210, 230), (230, 220, 170))[k])
        s.rect(0.09 + k * 0.24, 0.40, 0.18 + k * 0.24, 0.50, scenes.GLASS)
    s.rect(0, 0.70, 1, 1, (170, 160, 150))
    s.emoji(E_REMY, 0.50, 0.60, 0.24)
    s.rect(0.60, 0.42, 0.80, 0.58, (255, 255, 255))
    s.emoji(E["palette"], 0.70, 0.68, 0.08)


def scroll3(s):
    scenes.ep01(s)


def scroll4(s):
    scenes.interior(s, 0.74)
    s.emoji(E_CAT, 0.40, 0.62, 0.18)
    for k, (x, y) in enumerate(((0.56, 0.38), (0.66, 0.30), (0.76, 0.36))):
        s.emoji("\U0001F3B5" if k % 2 == 0 else "\U0001F3B6", x, y, 0.07)


def page0(s):
    scenes.sky(s, (250, 236, 222))
    s.emoji(E_TAVI, 0.18, 0.5, 0.28)
    s.emoji(E_REMY, 0.82, 0.5, 0.28, flip=True)
    for k in range(5):
        s.ellipse(0.38 + k * 0.06, 0.49, 0.40 + k * 0.06, 0.51, (200, 170, 150))


def page1(s):
    scenes.sky(s, scenes.SKY_DAY)
    s.rect(0.5, 0, 1, 1, (236, 226, 214))
    scenes.hill(s, 0.66)
    scenes.cafe_front(s, 0.08, 0.40, 0.70, 0.48, awning=True)
    s.rect(0.5, 0.66, 1, 1, (170, 160, 150))
    s.emoji(E_REMY, 0.76, 0.56, 0.22)


def page2(s):
    scenes.sky(s, (250, 244, 232))
    for (x, y, e) in ((0.2, 0.5, "blossom"), (0.4, 0.5, "sun"), (0.6, 0.5, "maple"), (0.8, 0.5, "snow")):
        s.emoji(E[e], x, y, 0.14)


def page3(s):
    scenes.sky(s, (250, 236, 222))
    s.emoji(E_TAVI, 0.16, 0.52, 0.24, flip=True)
    s.emoji(E_REMY, 0.84, 0.52, 0.24)
    for r in range(3):
        for c in range(3):
            x, y = 0.38 + c * 0.085, 0.40 + r * 0.085
            s.rect(x, y, x + 0.075, y + 0.075, (211, 149, 139) if (r + c) % 2 == 0 else (182, 101, 90), radius=0.01)
            s.text("?", x + 0.0375, y + 0.035, 0.05, (255, 255, 255))
    s.emoji(E_CAT, 0.5, 0.78, 0.1)


SCROLL = [scroll0, scroll1, scroll2, scroll3, scroll4]
SCROLL_BAND = [0.42, 0.5, 0.5, 0.42, 0.5]  # centre of the band kept from each square scene
PAGES = [page0, page1, page2, page3]


def _render(fn, w, h, cy=0.5):
    """Draws a square scene and keeps the band of height h / w around cy."""
    s = Scene(10)
    fn(s)
    img = s.color
    hh = HI * h // w
    y0 = min(max(int(cy * HI) - hh // 2, 0), HI - hh)
    return img.crop((0, y0, HI, y0 + hh)).resize((w, h), Image.LANCZOS)


def _esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def make(out):
    import texts
    from make_story import save_quantised
    for k, fn in enumerate(SCROLL):
        save_quantised(_render(fn, W, H, SCROLL_BAND[k]), out("assets", "Textures", "Intro", "Scroll", "%d.png" % k))
    for k, fn in enumerate(PAGES):
        save_quantised(_render(fn, W, H), out("assets", "Textures", "Intro", "Page", "%d.png" % k))
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Intro texts: one Text per picture of the scrolling story (Textures/Intro/Scroll/<k>),",
             "     then one per page (Textures/Intro/Page/<k>); the last page's text is the closing",
             "     line shown on that page.  Made by tools/story/make_story.py. -->",
             "<Intro>", "  <Scroll>"]
    for k, t in enumerate(texts.INTRO_SCROLL):
        lines.append('    <Text index="%d">' % k)
        lines += ["      <%s>%s</%s>" % (l, _esc(t[l]), l) for l in ("eng", "jap", "kor")]
        lines.append("    </Text>")
    lines += ["  </Scroll>", "  <Page>"]
    for k, t in enumerate(texts.INTRO_PAGES):
        lines.append('    <Text index="%d">' % k)
        lines += ["      <%s>%s</%s>" % (l, _esc(t[l]), l) for l in ("eng", "jap", "kor")]
        lines.append("    </Text>")
    lines += ["  </Page>", "</Intro>"]
    with open(out("assets", "Xml", "Intro.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
