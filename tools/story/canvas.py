"""A scene is drawn twice from one list of layers: in colour at a high resolution, and as
the ink mask of the puzzle picture at the puzzle resolution (one pixel per cell).

Every layer has a colour shape and an ink rule saying what it does to the mask:
  "solid"      the shape is filled
  "clear"      the shape is emptied
  "outline"    only the shape's border is filled, its inside emptied
  "tone:T"     inside the shape, pixels darker than T (0..1) are filled, the rest emptied
  "rows:K", "cols:K", "dots:K", "checker", "bricks", "diag:K", "rain", "speckle:K", "planks", "jdots:K",
  "hatch", "flowers:K"
               inside the shape, a pattern is filled and the rest emptied (a story piece may not
               be noise, so dots, checker and diagonals suit small parts only)
  None         colour only, the mask is left alone
A layer with halo=True also empties a one-pixel ring around its shape, so that a figure
stays readable in front of a filled background.
"""

import os
import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageFilter

HI = 960
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
_font = None
_emoji_cache = {}


def emoji_image(text):
    """The colour bitmap of one emoji (a sequence joined by U+200D counts as one), cropped."""
    global _font
    if text not in _emoji_cache:
        if _font is None:
            _font = ImageFont.truetype(EMOJI_FONT, 109)
        im = Image.new("RGBA", (400, 160))
        ImageDraw.Draw(im).text((10, 10), text, font=_font, embedded_color=True)
        box = im.getbbox()
        if box is None:
            raise ValueError("no glyph for %r" % text)
        _emoji_cache[text] = im.crop(box)
    return _emoji_cache[text]


def _pattern(rule, p):
    yy, xx = np.mgrid[0:p, 0:p]
    name, _, arg = rule.partition(":")
    k = int(arg) if arg else 2
    if name == "rows":
        return yy % k == 0
    if name == "cols":
        return xx % k == 0
    if name == "dots":
        return (xx % k == 0) & (yy % k == 0)
    if name == "checker":
        return (xx + yy) % 2 == 0
    if name == "diag":
        return (xx + yy) % k == 0
    if name == "speckle":
        # filled, with a sprinkling of holes (k = holes per 100 pixels); fixed seed
        rng = np.random.RandomState(7 + p)
        return rng.randint(0, 100, size=(p, p)) >= k
    if name == "jdots":
        # polka dots: one dot per k x k tile, nudged by a pixel here and there; fixed seed
        rng = np.random.RandomState(11 + p)
        jx = rng.randint(0, 2, size=(p // k + 1, p // k + 1))
        jy = rng.randint(0, 2, size=(p // k + 1, p // k + 1))
        tx, ty = xx // k, yy // k
        return (xx % k == jx[ty, tx]) & (yy % k == jy[ty, tx])
    if name == "planks":
        # floor boards: a seam every third row, joints staggered from board to board
        board = yy // 3
        return (yy % 3 == 0) | ((xx + board * 5) % 9 == 0)
    if name == "rain":
        # falling streaks: short upright dashes, every other column, staggered
        return (xx % 2 == 0) & ((yy + xx) % 4 != 0)
    if name == "hatch":
        # sky and glass: short level dashes on every other row, staggered like an engraving's
        return (yy % 2 == 0) & ((xx + (yy // 2) * 2) % 5 < 3)
    if name == "flowers":
        # wallpaper: a small cross in every k x k tile
        cx, cy = xx % k, yy % k
        return ((cx == 1) & (cy <= 2)) | ((cy == 1) & (cx <= 2))
    if name == "bricks":
        return (yy % 3 == 0) | (((xx + (yy // 3) * 2) % 4 == 0) & (yy % 3 != 0))
    raise ValueError(rule)


class Scene:
    def __init__(self, p, bg=(250, 244, 232)):
        self.p = p
        self.color = Image.new("RGBA", (HI, HI), bg + (255,))
        self.ink = np.zeros((p, p), dtype=np.uint8)
        self.conf = np.zeros((p, p), dtype=np.float32)
        self.motif = "sparkle"  # what fills a small puzzle that would be empty

    # -- low level -------------------------------------------------------------------------
    def _apply(self, layer, ink, halo=False):
        """layer: an RGBA image of HI x HI with the shape drawn on a transparent ground."""
        self.color.alpha_composite(layer)
        if ink is None:
            return
        p = self.p
        small = layer.resize((p, p), Image.BOX)
        arr = np.asarray(small).astype(np.float32) / 255.0
        cov = arr[:, :, 3]
        shape = cov >= 0.5
        sure = np.abs(cov - 0.5) * 2
        if halo:
            ring = _dilate(shape) & ~shape
            self.ink[ring] = 0
            self.conf[ring] = np.minimum(self.conf[ring], 0.4)
        if ink == "solid":
            val = np.ones((p, p), bool)
        elif ink == "clear":
            val = np.zeros((p, p), bool)
        elif ink == "outline":
            val = ~_erode(shape)
        elif ink.startswith("tone"):
            t = float(ink.split(":")[1])
            a = np.maximum(cov, 1e-6)
            lum = (0.3 * arr[:, :, 0] + 0.59 * arr[:, :, 1] + 0.11 * arr[:, :, 2]) / a
            val = lum < t
            sure = np.minimum(sure, np.clip(np.abs(lum - t) * 4, 0, 1))
        elif ink.startswith("line"):
            # a drawing: the silhouette's border plus the parts darker than T
            t = float(ink.split(":")[1]) if ":" in ink else 0.6
            a = np.maximum(cov, 1e-6)
            lum = (0.3 * arr[:, :, 0] + 0.59 * arr[:, :, 1] + 0.11 * arr[:, :, 2]) / a
            val = ~_erode(shape) | (lum < t)
            sure = np.minimum(sure, 0.45)
        elif ink.startswith("detail"):
            # the silhouette, with its inner colour edges and its lightest parts left empty
            t = float(ink.split(":")[1]) if ":" in ink else 0.93
            rgb = np.asarray(layer).astype(np.float32)
            al = rgb[:, :, 3] / 255.0
            lum_hi = (0.3 * rgb[:, :, 0] + 0.59 * rgb[:, :, 1] + 0.11 * rgb[:, :, 2]) / 255.0
            gx = np.zeros_like(lum_hi)
            gy = np.zeros_like(lum_hi)
            gx[:, 1:] = np.abs(np.diff(rgb[:, :, :3], axis=1)).max(axis=2) / 255.0
            gy[1:, :] = np.abs(np.diff(rgb[:, :, :3], axis=0)).max(axis=2) / 255.0
            edge = ((np.maximum(gx, gy) > 0.25) & (al > 0.9)).astype(np.uint8) * 255
            grow = max(1, HI // p // 3)
            edge_im = Image.fromarray(edge).filter(ImageFilter.MaxFilter(2 * grow + 1))
            e_small = np.asarray(edge_im.resize((p, p), Image.BOX)).astype(np.float32) / 255.0
            a = np.maximum(cov, 1e-6)
            lum = (0.3 * arr[:, :, 0] + 0.59 * arr[:, :, 1] + 0.11 * arr[:, :, 2]) / a
            val = ~((e_small > 0.45) | (lum > t))
            val &= _erode(shape) | ~shape | True
            sure = np.minimum(sure, 0.45)
        else:
            val = _pattern(ink, p)
            sure = np.minimum(sure, 0.3)
        self.ink[shape] = val[shape]
        self.conf[shape] = sure[shape]

    def _layer(self):
        im = Image.new("RGBA", (HI, HI), (0, 0, 0, 0))
        return im, ImageDraw.Draw(im)

    @staticmethod
    def _px(v):
        return int(round(v * HI))

    # -- shapes (coordinates 0..1, y downwards) ---------------------------------------------
    def rect(self, x0, y0, x1, y1, color, ink=None, halo=False, radius=0):
        im, d = self._layer()
        box = [self._px(x0), self._px(y0), self._px(x1) - 1, self._px(y1) - 1]
        if radius:
            d.rounded_rectangle(box, radius=self._px(radius), fill=color)
        else:
            d.rectangle(box, fill=color)
        self._apply(im, ink, halo)

    def ellipse(self, x0, y0, x1, y1, color, ink=None, halo=False):
        im, d = self._layer()
        d.ellipse([self._px(x0), self._px(y0), self._px(x1) - 1, self._px(y1) - 1], fill=color)
        self._apply(im, ink, halo)

    def poly(self, pts, color, ink=None, halo=False):
        im, d = self._layer()
        d.polygon([(self._px(x), self._px(y)) for x, y in pts], fill=color)
        self._apply(im, ink, halo)

    def line(self, pts, color, width, ink=None, halo=False):
        im, d = self._layer()
        d.line([(self._px(x), self._px(y)) for x, y in pts], fill=color, width=self._px(width),
               joint="curve")
        self._apply(im, ink, halo)

    def emoji(self, text, cx, cy, h, ink="solid", halo=True, flip=False, rot=0, alpha=1.0, autumn=False):
        src = emoji_image(text)
        if autumn:  # greens turn to reds and golds
            a = np.asarray(src).astype(np.float32)
            r, g, b = a[:, :, 0], a[:, :, 1], a[:, :, 2]
            green = (g > r + 10) & (g > b + 10)
            out = a.copy()
            out[:, :, 0] = np.where(green, np.minimum(255, g * 1.15 + 20), r)
            out[:, :, 1] = np.where(green, g * 0.62, g)
            out[:, :, 2] = np.where(green, b * 0.35, b)
            src = Image.fromarray(out.astype(np.uint8), "RGBA")
        if flip:
            src = src.transpose(Image.FLIP_LEFT_RIGHT)
        if rot:
            src = src.rotate(rot, expand=True, resample=Image.BICUBIC)
        hh = self._px(h)
        ww = max(1, int(round(src.width * hh / src.height)))
        src = src.resize((ww, hh), Image.LANCZOS)
        if alpha < 1.0:
            a = np.asarray(src).copy()
            a[:, :, 3] = (a[:, :, 3] * alpha).astype(np.uint8)
            src = Image.fromarray(a)
        im, _ = self._layer()
        im.alpha_composite(src, (self._px(cx) - ww // 2, self._px(cy) - hh // 2))
        self._apply(im, ink, halo)

    def ink_pixels(self, pts, value=1):
        """Sets single mask pixels (x, y in puzzle pixels), for tiny touches."""
        for x, y in pts:
            if 0 <= x < self.p and 0 <= y < self.p:
                self.ink[y, x] = value
                self.conf[y, x] = 0.5

    def text(self, s, cx, cy, size, color, font="/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"):
        im, d = self._layer()
        f = ImageFont.truetype(font, self._px(size))
        d.text((self._px(cx), self._px(cy)), s, font=f, fill=color, anchor="mm")
        self._apply(im, None)


def _dilate(m):
    out = m.copy()
    out[1:, :] |= m[:-1, :]
    out[:-1, :] |= m[1:, :]
    out[:, 1:] |= m[:, :-1]
    out[:, :-1] |= m[:, 1:]
    return out


def _erode(m):
    return ~_dilate(~m)
