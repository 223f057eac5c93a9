"""Turns an item's colour picture into a nonogram drawing at the board's size.

The silhouette gives the outline; inside it, cells where two colours of the
picture meet are left empty, on the lighter side of the meeting, so the
drawing's inner lines follow the picture's own parts (a book's pages apart
from its cover, a cat's eyes and mouth, an apple's leaf). Dark details that
are too small for a line of their own (eyes, seeds) become holes. `detail`
sets how much of the meeting is drawn.
"""

import numpy as np
from PIL import Image

SUPER = 8  # source pixels per cell side


def _quantise(rgb, mask, colours):
    """Median-cut labels (0..colours-1) for the pixels under `mask`, and the palette."""
    pixels = rgb[mask].reshape(1, -1, 3).astype(np.uint8)
    strip = Image.fromarray(pixels, "RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                                    dither=Image.Dither.NONE)
    palette = np.array(strip.getpalette()[:3 * colours], np.float64).reshape(-1, 3)
    labels = np.full(mask.shape, -1, np.int32)
    labels[mask] = np.array(strip).reshape(-1)
    return labels, palette


def _luma(c):
    return 0.299 * c[..., 0] + 0.587 * c[..., 1] + 0.114 * c[..., 2]


def analyse(square, n, colours=6):
    """Per-cell figures of the picture at n × n: alpha cover, dominant colour label, mixing
    with other colours (0..1), mean colour, luminance, and the palette."""
    side = n * SUPER
    hi = np.array(square.resize((side, side), Image.LANCZOS)).astype(np.float64)
    alpha = hi[:, :, 3] / 255.0
    opaque = alpha > 0.5
    labels, palette = _quantise(hi[:, :, :3], opaque, colours)
    cover = alpha.reshape(n, SUPER, n, SUPER).mean(axis=(1, 3))
    lab = labels.reshape(n, SUPER, n, SUPER).transpose(0, 2, 1, 3).reshape(n, n, -1)
    span = max(float(np.sqrt(((palette[:, None] - palette[None]) ** 2).sum(-1)).max()), 1.0)
    dominant = np.full((n, n), -1, np.int32)
    mixing = np.zeros((n, n))
    for y in range(n):
        for x in range(n):
            cells = lab[y, x]
            cells = cells[cells >= 0]
            if cells.size == 0:
                continue
            counts = np.bincount(cells, minlength=colours)
            d = int(counts.argmax())
            dominant[y, x] = d
            dist = np.sqrt(((palette[cells] - palette[d]) ** 2).sum(-1)) / span
            mixing[y, x] = float(dist.mean())
    premult = hi[:, :, :3] * alpha[:, :, None]
    mean = premult.reshape(n, SUPER, n, SUPER, 3).sum(axis=(1, 3))
    weight = alpha.reshape(n, SUPER, n, SUPER).sum(axis=(1, 3))
    colour = mean / np.maximum(weight, 1e-6)[:, :, None]
    return {"cover": cover, "dominant": dominant, "mixing": mixing, "colour": colour,
            "luma": _luma(colour), "palette": palette, "span": span}


def edges(a, n):
    """Edge strength per cell (0..1): the colours meeting inside it, or at its side when this
    cell is the lighter one of the two."""
    dom, pal, luma = a["dominant"], a["palette"], a["luma"]
    e = a["mixing"].copy()
    for y in range(n):
        for x in range(n):
            if dom[y, x] < 0:
                continue
            for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
                nx, ny = x + dx, y + dy
                if not (0 <= nx < n and 0 <= ny < n) or dom[ny, nx] < 0 or dom[ny, nx] == dom[y, x]:
                    continue
                d = float(np.sqrt(((pal[dom[y, x]] - pal[dom[ny, nx]]) ** 2).sum())) / a["span"]
                if luma[y, x] >= luma[ny, nx]:
                    e[y, x] = max(e[y, x], d)
    return e


def dark_spots(a, sil):
    """Cells much darker than the cells around them (eyes, seeds, buttons): 0..1."""
    luma = np.where(sil, a["luma"], np.nan)
    n = luma.shape[0]
    p = np.pad(luma, 1, constant_values=np.nan)
    stack = np.stack([p[1 + dy:1 + dy + n, 1 + dx:1 + dx + n] for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy])
    count = np.sum(~np.isnan(stack), axis=0)
    around = np.where(count > 0, np.nansum(stack, axis=0) / np.maximum(count, 1), np.nan)
    drop = np.nan_to_num(around - luma, nan=0.0)
    return np.clip((drop - 40.0) / 80.0, 0.0, 1.0)


def draw(a, n, cut=0.5, detail=0.25, keep_rim=True, light=215.0):
    """The drawing: silhouette (cover >= cut) less the strongest edge cells and dark spots, at
    most `detail` of the silhouette, and less the inside of near-white parts (drawn by their
    outline only; light=None keeps them). Returns a bool array."""
    sil = a["cover"] >= cut
    if not sil.any():
        return sil
    e = np.maximum(edges(a, n), dark_spots(a, sil))
    p = np.pad(sil, 1)
    rim = sil & ~(p[:-2, 1:-1] & p[2:, 1:-1] & p[1:-1, :-2] & p[1:-1, 2:])
    if light is not None:
        pale = sil & ~rim & (a["luma"] >= light)
        if pale.sum() >= 4:
            e = np.where(pale, 1.0, e)
            detail += pale.sum() / max(sil.sum(), 1)
    score = np.where(sil, e, -1.0)
    if keep_rim:
        score = np.where(rim, score - 0.25, score)
    budget = int(detail * sil.sum())
    order = np.argsort(-score, axis=None, kind="stable")
    out = sil.copy()
    taken = 0
    for k in order:
        if taken >= budget:
            break
        y, x = divmod(int(k), n)
        if score[y, x] < 0.12:
            break
        out[y, x] = False
        taken += 1
    return tidy(out, sil, score)


def tidy(out, sil, score):
    """Refills lone holes on weak edges and drops filled cells left alone."""
    n = out.shape[0]
    for _ in range(2):
        p = np.pad(out, 1)
        around = p[:-2, 1:-1].astype(int) + p[2:, 1:-1] + p[1:-1, :-2] + p[1:-1, 2:]
        diag = p[:-2, :-2].astype(int) + p[2:, 2:] + p[:-2, 2:] + p[2:, :-2]
        refill = sil & ~out & (around == 4) & (diag == 4) & (score < 0.45)
        lone = out & (around == 0)
        out = (out | refill) & ~lone
    return out
