"""Every interface sprite of the game: name, design size in world units, meaning, drawing.

Sizes are in the game's design space (576 x 1024 world units); the PNGs are twice that.
"""

import math
import random

import cairo

import icons
from draw import C, circle, fill, fill_preserve, heart_path, rounded_rect, soft_shadow, star_path, stroke

SPRITES = []  # (name, w, h, group, meaning, draw(ctx, w, h))


def sprite(name, w, h, group, meaning):
    def register(fn):
        SPRITES.append((name, w, h, group, meaning, fn))
        return fn
    return register


# ---------------------------------------------------------------------------
# Buttons
# ---------------------------------------------------------------------------

FACES = {
    # state: (face, lip, ink)
    "normal": ("rose", "berry", "white"),
    "pressed": ("berry", None, "white"),
    "inactive": ("stone", "stone_dark", "white"),
}


def button_body(ctx, w, h, state, radius, face=None, lip=None):
    """Flat rounded button with a darker lip below; pressed sinks onto the lip."""
    f, l, _ = FACES[state]
    f = face or f
    l = lip if lip is not None and state == "normal" else l
    lip_h = max(4.0, h * 0.07)
    if state == "pressed":
        rounded_rect(ctx, 0, lip_h, w, h - lip_h, radius)
        fill(ctx, C(f))
        return lip_h
    rounded_rect(ctx, 0, lip_h, w, h - lip_h, radius)
    fill(ctx, C(l))
    rounded_rect(ctx, 0, 0, w, h - lip_h, radius)
    fill(ctx, C(f))
    return 0.0


def icon_button(icon, state):
    def draw(ctx, w, h):
        dy = button_body(ctx, w, h, state, 0.3 * w)
        ink = C("white", 0.85 if state == "inactive" else 1.0)
        lip_h = max(4.0, h * 0.07)
        icons.ICONS[icon](ctx, w / 2, dy + (h - lip_h) / 2, 0.62 * w, ink)
    return draw


ICON_BUTTONS = [
    ("btn_back", "back", "back button (top left of most screens)", False),
    ("btn_settings", "settings", "settings button, opens the settings pop-up", False),
    ("btn_list", "list", "list button: back to the puzzle list", False),
    ("btn_reset", "reset", "reset / replay the board", False),
    ("btn_undo", "undo", "undo the last stroke", True),
    ("btn_redo", "redo", "redo an undone stroke", True),
    ("btn_hint", "hint", "hint button; the count sits on hint_badge", True),
    ("btn_next", "next", "next page (tutorial Next button)", False),
    ("btn_close", "close", "close / cancel (pop-ups, tutorial cancel)", False),
    ("btn_howto", "question", "title: how to play", False),
    ("btn_intro", "note", "title: replay the intro", False),
    ("btn_review", "star", "title: rate the game", False),
    ("btn_achievements", "trophy", "title: achievements", False),
    ("btn_exit", "power", "title: exit pop-up's quit button", False),
    ("btn_reward", "video", "watch a video for a reward (fail pop-up, story)", True),
    ("btn_epilogue", "book", "story: open the episode's epilogue", False),
]

for _name, _icon, _meaning, _has_inactive in ICON_BUTTONS:
    for _state in ("normal", "pressed") + (("inactive",) if _has_inactive else ()):
        SPRITES.append((f"{_name}_{_state}", 88, 88, "icon buttons", f"{_meaning} ({_state})",
                        icon_button(_icon, _state)))


@sprite("hint_badge", 40, 40, "icon buttons", "round badge on the hint button holding the hint count text")
def hint_badge(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2)
    fill(ctx, C("white"))
    circle(ctx, w / 2, h / 2, w / 2 - 3)
    fill(ctx, C("caramel"))


def wide_button(state, face=None, lip=None):
    def draw(ctx, w, h):
        button_body(ctx, w, h, state, 0.34 * h, face, lip)
    return draw


for _state in ("normal", "pressed", "inactive"):
    SPRITES.append((f"btn_wide_{_state}", 280, 88, "text buttons",
                    f"button for a text label, e.g. pop-up answers; 9-slice border 32 ({_state})", wide_button(_state)))


def light_button(state):
    def draw(ctx, w, h):
        lip_h = max(4.0, h * 0.07)
        if state == "pressed":
            rounded_rect(ctx, 0, lip_h, w, h - lip_h, 0.34 * h)
            fill(ctx, C("latte"))
            return
        rounded_rect(ctx, 0, lip_h, w, h - lip_h, 0.34 * h)
        fill(ctx, C("rose"))
        rounded_rect(ctx, 0, 0, w, h - lip_h, 0.34 * h)
        fill_preserve(ctx, C("foam"))
        ctx.new_path()
        rounded_rect(ctx, 2, 2, w - 4, h - lip_h - 4, 0.34 * h - 2)
        stroke(ctx, C("rose"), 3)
    return draw


for _state in ("normal", "pressed"):
    SPRITES.append((f"btn_wide_light_{_state}", 280, 88, "text buttons",
                    f"secondary text button, cocoa text on foam; 9-slice border 32 ({_state})", light_button(_state)))


def main_button(state):
    def draw(ctx, w, h):
        dy = button_body(ctx, w, h, state, 0.36 * h, "caramel" if state == "normal" else None,
                         "mocha")
        if state == "pressed":
            rounded_rect(ctx, 0, dy, w, h - dy, 0.36 * h)
            fill(ctx, C("coffee_light"))
        lip_h = max(4.0, h * 0.07)
        # two small sparkles for a lively start button; the label is a text on top
        for sx, sy, r in ((0.1, 0.3, 9), (0.9, 0.62, 7)):
            star_path(ctx, sx * w, dy + sy * (h - lip_h), r, r * 0.4, 4, 0)
            fill(ctx, C("white", 0.9))
    return draw


for _state in ("normal", "pressed"):
    SPRITES.append((f"btn_main_{_state}", 320, 120, "text buttons",
                    f"title start button, caramel; label is a text ({_state})", main_button(_state)))


def mode_card(icon, state):
    def draw(ctx, w, h):
        dy = button_body(ctx, w, h, state, 36, "foam" if state == "normal" else "latte", "rose")
        lip_h = max(4.0, h * 0.07)
        ctx.new_path()
        rounded_rect(ctx, 3, dy + 3, w - 6, h - lip_h - 6, 33)
        stroke(ctx, C("rose"), 5)
        circle(ctx, 0.22 * w, dy + (h - lip_h) / 2, 0.3 * h)
        fill(ctx, C("rose" if state == "normal" else "berry"))
        icons.ICONS[icon](ctx, 0.22 * w, dy + (h - lip_h) / 2, 0.44 * h, C("white"))
    return draw


for _card, _icon, _what in (("card_item", "cup", "item collection"), ("card_story", "book", "story")):
    for _state in ("normal", "pressed"):
        SPRITES.append((f"{_card}_{_state}", 440, 200, "mode menu",
                        f"mode menu button for the {_what}; label is a text on the right ({_state})",
                        mode_card(_icon, _state)))


# ---------------------------------------------------------------------------
# Direction pad
# ---------------------------------------------------------------------------

@sprite("pad_base", 300, 300, "direction pad", "round plate under the four direction buttons")
def pad_base(ctx, w, h):
    circle(ctx, w / 2, h / 2 + 4, w / 2 - 4)
    fill(ctx, C("cocoa", 0.12))
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    fill(ctx, C("latte"))
    circle(ctx, w / 2, h / 2, w / 2 - 16)
    stroke(ctx, C("foam"), 4)
    circle(ctx, w / 2, h / 2, 26)
    fill(ctx, C("rose", 0.35))


def pad_dir(angle, active):
    def draw(ctx, w, h):
        dy = button_body(ctx, w, h, "pressed" if active else "normal", 26)
        lip_h = max(4.0, h * 0.07)
        icons.triangle(ctx, w / 2, dy + (h - lip_h) / 2, 0.6 * w, C("white"), angle)
    return draw


for _dir, _angle in (("up", 0.0), ("right", math.pi / 2), ("down", math.pi), ("left", -math.pi / 2)):
    SPRITES.append((f"pad_{_dir}_off", 92, 92, "direction pad", f"pad {_dir} button, not held (inactive picture)",
                    pad_dir(_angle, False)))
    SPRITES.append((f"pad_{_dir}_on", 92, 92, "direction pad", f"pad {_dir} button, held (active picture)",
                    pad_dir(_angle, True)))


def round_button(icon_fn, active, face_off="foam", ring="rose"):
    def draw(ctx, w, h):
        r = w / 2
        lip = 6
        if active:
            circle(ctx, r, r + lip / 2, r - lip / 2)
            fill(ctx, C("berry"))
            icon_fn(ctx, r, r + lip / 2, 0.62 * w, C("white"))
            return
        circle(ctx, r, r + lip / 2, r - lip / 2)
        fill(ctx, C(ring))
        circle(ctx, r, r - lip / 2, r - lip / 2)
        fill(ctx, C(face_off))
        circle(ctx, r, r - lip / 2, r - lip / 2 - 3)
        stroke(ctx, C(ring), 4)
        icon_fn(ctx, r, r - lip / 2, 0.62 * w, C("berry"))
    return draw


for _key, _fn, _what in (("o", icons.ring, "O button: fill mode / mark filled"),
                         ("x", icons.close, "X button: cross mode / mark empty"),
                         ("center", icons.dot, "centre button of the one-hand pad: marks the cursor cell")):
    SPRITES.append((f"pad_{_key}_off", 112, 112, "direction pad", f"{_what} (inactive picture)",
                    round_button(_fn, False)))
    SPRITES.append((f"pad_{_key}_on", 112, 112, "direction pad", f"{_what} (active picture: chosen or held)",
                    round_button(_fn, True)))


# ---------------------------------------------------------------------------
# Board marks, lives, small marks
# ---------------------------------------------------------------------------

def cross_mark(colour):
    def draw(ctx, w, h):
        d = 0.3 * w
        ctx.move_to(w / 2 - d, h / 2 - d)
        ctx.line_to(w / 2 + d, h / 2 + d)
        ctx.move_to(w / 2 + d, h / 2 - d)
        ctx.line_to(w / 2 - d, h / 2 + d)
        stroke(ctx, C(colour), 0.13 * w)
    return draw


SPRITES.append(("cell_cross", 64, 64, "board", "grey cross on a cell marked empty (pf_cross; scaled to the cell)",
                cross_mark("cross")))
def wrong_mark(ctx, w, h):
    # A refused fill: a filled red tile with a light cross. Its shape and its
    # lightness tell it from the grey cross of a cell marked empty, so the
    # difference does not rest on seeing red.
    rounded_rect(ctx, 0.1 * w, 0.1 * h, 0.8 * w, 0.8 * h, 0.16 * w)
    fill(ctx, C("wrong"))
    d = 0.2 * w
    ctx.move_to(w / 2 - d, h / 2 - d)
    ctx.line_to(w / 2 + d, h / 2 + d)
    ctx.move_to(w / 2 + d, h / 2 - d)
    ctx.line_to(w / 2 - d, h / 2 + d)
    stroke(ctx, C("foam"), 0.12 * w)


SPRITES.append(("cell_wrong", 64, 64, "board", "red tile with a light cross on a refused fill (Wrong state)", wrong_mark))


@sprite("clue_backing", 32, 32, "board", "white rounded square, tinted to the clue strip colours; 9-slice border 10")
def clue_backing(ctx, w, h):
    rounded_rect(ctx, 0, 0, w, h, 10)
    fill(ctx, C("white"))


@sprite("life_heart", 44, 40, "lives", "one life (pf_life)")
def life_heart(ctx, w, h):
    heart_path(ctx, w / 2, h / 2 + 1.5, 19)
    fill(ctx, C("cocoa", 0.18))
    heart_path(ctx, w / 2, h / 2, 19)
    fill(ctx, C("heart"))
    ctx.save()
    ctx.translate(w / 2 - 9, h / 2 - 8)
    ctx.rotate(-0.6)
    ctx.scale(1.0, 0.6)
    circle(ctx, 0, 0, 4.5)
    ctx.restore()
    fill(ctx, C("white", 0.7))


@sprite("life_heart_empty", 44, 40, "lives", "a lost life slot (outline)")
def life_heart_empty(ctx, w, h):
    heart_path(ctx, w / 2, h / 2, 17.5)
    stroke(ctx, C("stone_dark"), 3)


@sprite("saved_mark", 64, 64, "marks", "saved mark: the puzzle has a saved, unfinished board")
def saved_mark(ctx, w, h):
    rounded_rect(ctx, 4, 6, w - 8, h - 8, 16)
    fill(ctx, C("cocoa", 0.15))
    rounded_rect(ctx, 4, 2, w - 8, h - 8, 16)
    fill(ctx, C("caramel"))
    icons.pencil(ctx, w / 2, h / 2 - 2, 0.64 * w, C("white"))


def question_mark(face):
    def draw(ctx, w, h):
        rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
        fill(ctx, C(face))
        rounded_rect(ctx, 1, 1, w - 2, h - 2, 10)
        stroke(ctx, C("foam", 0.8), 2)
        icons.question(ctx, w / 2, h / 2, 0.7 * w, C("white"))
    return draw


SPRITES.append(("qmark_a", 48, 48, "story", "question-mark button over an unsolved story puzzle (first of two)",
                question_mark("rose")))
SPRITES.append(("qmark_b", 48, 48, "story", "question-mark button, the alternating second sprite",
                question_mark("berry")))


@sprite("lock_badge", 120, 120, "story", "lock over the last episode until the others are complete")
def lock_badge(ctx, w, h):
    circle(ctx, w / 2, h / 2 + 4, w / 2 - 4)
    fill(ctx, C("cocoa", 0.15))
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    fill(ctx, C("mocha"))
    icons.lock(ctx, w / 2, h / 2, 0.6 * w, C("foam"))


@sprite("page_dot_on", 20, 20, "paging", "page dot of the page shown")
def page_dot_on(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 1)
    fill(ctx, C("berry"))


@sprite("page_dot_off", 20, 20, "paging", "page dot of another page")
def page_dot_off(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    fill(ctx, C("rose", 0.55))


# ---------------------------------------------------------------------------
# Switches and pop-ups
# ---------------------------------------------------------------------------

def track(colour):
    def draw(ctx, w, h):
        rounded_rect(ctx, 0, 2, w, h - 2, (h - 2) / 2)
        fill(ctx, C("cocoa", 0.12))
        rounded_rect(ctx, 0, 0, w, h - 2, (h - 2) / 2)
        fill(ctx, C(colour))
    return draw


SPRITES.append(("switch_track_on", 112, 52, "switches", "on/off switch track, on", track("sage")))
SPRITES.append(("switch_track_off", 112, 52, "switches", "on/off switch track, off", track("stone")))


@sprite("switch_knob", 44, 44, "switches", "the switch's sliding knob")
def switch_knob(ctx, w, h):
    circle(ctx, w / 2, h / 2 + 2, w / 2 - 2)
    fill(ctx, C("cocoa", 0.2))
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, C("foam"))


def panel(header):
    def draw(ctx, w, h):
        soft_shadow(ctx, lambda: rounded_rect(ctx, 4, 4, w - 8, h - 10, 36), dy=6, alpha=0.18)
        rounded_rect(ctx, 4, 0, w - 8, h - 10, 36)
        fill(ctx, C("foam"))
        if header:
            ctx.save()
            rounded_rect(ctx, 4, 0, w - 8, h - 10, 36)
            ctx.clip()
            ctx.rectangle(0, 0, w, 88)
            fill(ctx, C("rose"))
            # scalloped edge under the header, like a cafe awning
            n = 8
            step = (w - 8) / n
            for i in range(n):
                ctx.arc(4 + step * (i + 0.5), 88, step / 2, 0, math.pi)
                fill(ctx, C("rose"))
            ctx.restore()
        rounded_rect(ctx, 12, 8, w - 24, h - 26, 30)
        stroke(ctx, C("latte"), 3)
    return draw


SPRITES.append(("popup_panel", 500, 640, "pop-ups", "large pop-up (settings); rose header band (88 high) for its title text; 9-slice top 110, sides and bottom 48",
                panel(True)))
SPRITES.append(("popup_panel_small", 500, 360, "pop-ups",
                "small pop-up (back, fail, exit, review); rose header band (88 high) for its title; 9-slice top 110, sides and bottom 48", panel(True)))
SPRITES.append(("popup_panel_plain", 500, 360, "pop-ups", "small pop-up without header (toasts, notices); 9-slice border 48",
                panel(False)))


# ---------------------------------------------------------------------------
# Cups
# ---------------------------------------------------------------------------

def cup_outline(ctx, w, h):
    """Cup body path in a 120 x 140 box (handle drawn separately)."""
    top, bottom = 26, h - 18
    ctx.new_sub_path()
    ctx.move_to(10, top)
    ctx.line_to(w - 30, top)
    ctx.line_to(w - 36, bottom - 16)
    ctx.curve_to(w - 38, bottom, w - 44, bottom, w - 56, bottom)
    ctx.line_to(26, bottom)
    ctx.curve_to(22, bottom, 18, bottom, 16, bottom - 16)
    ctx.close_path()


def cup_inner(ctx, w, h):
    top, bottom = 34, h - 25
    ctx.new_sub_path()
    ctx.move_to(18, top)
    ctx.line_to(w - 38, top)
    ctx.line_to(w - 43, bottom - 12)
    ctx.curve_to(w - 45, bottom, w - 49, bottom, w - 58, bottom)
    ctx.line_to(30, bottom)
    ctx.curve_to(27, bottom, 25, bottom, 23, bottom - 12)
    ctx.close_path()


def draw_cup(ctx, w, h, body, band=None, pattern=None, drink=None):
    # saucer
    ctx.save()
    ctx.translate(w / 2 - 10, h - 14)
    ctx.scale(1.0, 0.22)
    circle(ctx, 0, 0, 52)
    ctx.restore()
    fill(ctx, C("cocoa", 0.15))
    rounded_rect(ctx, 2, h - 20, w - 24, 10, 5)
    fill(ctx, C("foam"))
    rounded_rect(ctx, 2, h - 20, w - 24, 10, 5)
    stroke(ctx, C(body, 1.0), 2.5)
    # handle
    ctx.arc(w - 30, 62, 20, -math.pi / 2.2, math.pi / 2.2)
    stroke(ctx, C(body), 9)
    cup_outline(ctx, w, h)
    fill(ctx, C(body))
    if band:
        ctx.save()
        cup_outline(ctx, w, h)
        ctx.clip()
        ctx.rectangle(0, 70, w, 14)
        fill(ctx, C(band))
        ctx.restore()
    if pattern:
        ctx.save()
        cup_outline(ctx, w, h)
        ctx.clip()
        pattern(ctx, w, h)
        ctx.restore()
    # rim and the drink seen from above
    ctx.save()
    ctx.translate(w / 2 - 10, 26)
    ctx.scale(1.0, 0.2)
    circle(ctx, 0, 0, 40)
    ctx.restore()
    fill(ctx, C(drink or "coffee"))


def water(ctx, w, h):
    cup_inner(ctx, w, h)
    fill(ctx, C("coffee"))
    ctx.save()
    cup_inner(ctx, w, h)
    ctx.clip()
    ctx.rectangle(0, 34, w, 8)
    fill(ctx, C("coffee_light"))
    ctx.restore()


@sprite("cup_glass", 120, 140, "cups", "stage list: empty glass cup outline; cup_water fills it from the bottom")
def cup_glass(ctx, w, h):
    ctx.save()
    ctx.translate(w / 2 - 10, h - 14)
    ctx.scale(1.0, 0.22)
    circle(ctx, 0, 0, 52)
    ctx.restore()
    fill(ctx, C("cocoa", 0.12))
    ctx.arc(w - 30, 62, 20, -math.pi / 2.2, math.pi / 2.2)
    stroke(ctx, C("white", 0.9), 9)
    ctx.arc(w - 30, 62, 20, -math.pi / 2.2, math.pi / 2.2)
    stroke(ctx, C("rose"), 3)
    cup_outline(ctx, w, h)
    fill_preserve(ctx, C("white", 0.75))
    stroke(ctx, C("rose"), 3.5)
    ctx.move_to(24, 44)
    ctx.line_to(28, 92)
    stroke(ctx, C("white"), 5)


@sprite("cup_water", 120, 140, "cups", "the drink inside cup_glass; shown with a vertical fill amount = solved / 18")
def cup_water(ctx, w, h):
    water(ctx, w, h)


_CUP_STYLES = [
    ("rose", None, None), ("sage", "foam", None), ("caramel", None, "dots"), ("berry", "rose", None),
    ("mocha", "caramel", None), ("foam", "rose", "dots"), ("sage_dark", None, "stripes"), ("coffee_light", "foam", None),
    ("heart", None, "dots"), ("cocoa", "rose", None), ("rose", "foam", "stripes"), ("caramel", "mocha", None),
    ("sage", None, "hearts"), ("berry", None, "dots"), ("foam", "sage", None), ("mocha", None, "stripes"),
    ("coffee_light", None, "hearts"), ("heart", "foam", None), ("sage_dark", "caramel", "dots"), ("cocoa", None, "hearts"),
]


def _pattern(kind, body):
    ink = C("foam", 0.75) if body not in ("foam",) else C("rose", 0.8)

    def dots(ctx, w, h):
        for y in range(40, int(h), 16):
            for x in range(14 + (y // 16 % 2) * 8, int(w) - 20, 16):
                circle(ctx, x, y, 3)
                fill(ctx, ink)

    def stripes(ctx, w, h):
        for x in range(0, int(w), 14):
            ctx.rectangle(x, 0, 6, h)
            fill(ctx, ink)

    def hearts(ctx, w, h):
        for x, y in ((34, 60), (62, 88), (40, 104), (66, 52)):
            heart_path(ctx, x, y, 6)
            fill(ctx, ink)
    return {"dots": dots, "stripes": stripes, "hearts": hearts}.get(kind)


def _stage_cup(body, band, pattern):
    def draw(ctx, w, h):
        draw_cup(ctx, w, h, body, band, _pattern(pattern, body) if pattern else None)
        if body == "foam":
            cup_outline(ctx, w, h)
            stroke(ctx, C("rose"), 2.5)
    return draw


for _i, (_body, _band, _pat) in enumerate(_CUP_STYLES):
    SPRITES.append((f"cup_stage_{_i:02d}", 120, 140, "cups", f"cup picture of stage {_i} (stage screen)",
                    _stage_cup(_body, _band, _pat)))


# ---------------------------------------------------------------------------
# Completion screen
# ---------------------------------------------------------------------------

@sprite("complete_frame", 520, 600, "completion",
        "frame around the finished picture: a 400 x 400 window centred 40 units below the top edge plus 60, name plate below")
def complete_frame(ctx, w, h):
    soft_shadow(ctx, lambda: rounded_rect(ctx, 10, 10, w - 20, h - 24, 40), dy=8, alpha=0.18)
    rounded_rect(ctx, 10, 6, w - 20, h - 24, 40)
    fill(ctx, C("rose"))
    rounded_rect(ctx, 26, 22, w - 52, h - 56, 30)
    fill(ctx, C("foam"))
    # picture window 400 x 400
    wx, wy = (w - 400) / 2, 60
    rounded_rect(ctx, wx - 8, wy - 8, 416, 416, 14)
    fill(ctx, C("latte"))
    ctx.rectangle(wx, wy, 400, 400)
    fill(ctx, C("white"))
    # name plate
    rounded_rect(ctx, 80, 490, w - 160, 64, 32)
    fill(ctx, C("latte"))
    for x in (46, w - 46):
        heart_path(ctx, x, 522, 10)
        fill(ctx, C("heart"))


@sprite("complete_burst", 360, 140, "completion", "stars shown when the picture's reveal ends (completeAni)")
def complete_burst(ctx, w, h):
    rnd = random.Random(7)
    for i in range(14):
        x = 20 + rnd.random() * (w - 40)
        y = 20 + rnd.random() * (h - 40)
        r = 5 + rnd.random() * 7
        star_path(ctx, x, y, r, r * 0.42, 4 if i % 3 else 5, rnd.random())
        fill(ctx, C(["caramel", "rose", "sage", "heart"][i % 4]))
    for x, r in ((w / 2 - 70, 24), (w / 2, 34), (w / 2 + 70, 24)):
        star_path(ctx, x, h / 2 + (0 if r > 30 else 8), r, r * 0.45)
        fill(ctx, C("caramel"))
        star_path(ctx, x, h / 2 + (0 if r > 30 else 8), r, r * 0.45)
        stroke(ctx, C("mocha"), 3)


@sprite("pen_stroke", 260, 80, "completion",
        "pen-stroke mark over a pressed button (MakerEffect); fills horizontally from the left")
def pen_stroke(ctx, w, h):
    """A marker swoosh: a gently waving band that swells in the middle and tapers at both ends."""
    n = 120
    centre, normal = [], []
    for i in range(n + 1):
        t = i / n
        x = 14 + t * (w - 28)
        y = h / 2 + 9 * math.sin(t * math.pi * 2.0 + 0.5) - 10 * (t - 0.5)
        centre.append((x, y))
    for i in range(n + 1):
        a, b = centre[max(0, i - 1)], centre[min(n, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        normal.append((-dy / length, dx / length))

    def band(width_scale, dy):
        widths = [width_scale * (3 + 10 * math.sin(math.pi * (i / n)) ** 0.6) for i in range(n + 1)]
        pts = [(c[0] + nx * wd, c[1] + ny * wd + dy) for c, (nx, ny), wd in zip(centre, normal, widths)]
        pts += [(c[0] - nx * wd, c[1] - ny * wd + dy) for c, (nx, ny), wd in reversed(list(zip(centre, normal, widths)))]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()

    band(1.0, 0)
    fill(ctx, C("berry", 0.88))
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    band(1.0, 0)
    stroke(ctx, C("berry", 0.88), 4)
    for cx_, cy_ in (centre[0], centre[-1]):
        circle(ctx, cx_, cy_, 4.5)
        fill(ctx, C("berry", 0.88))
    band(0.28, -3)
    fill(ctx, C("foam", 0.35))


# ---------------------------------------------------------------------------
# Title logo
# ---------------------------------------------------------------------------

LOGO_FONT = "Noto Sans CJK JP"
LOGO_TEXTS = {"en": "Nonogram", "ja": "ノノグラム", "ko": "노노그램"}


HEART_ROWS = ["0110110", "1111111", "1111111", "0111110", "0011100", "0001000"]


def pixel_heart(ctx, x, y, cell):
    """A 7 x 6 pixel heart, the nonogram picture in the logo."""
    for j, row in enumerate(HEART_ROWS):
        for i, c in enumerate(row):
            rounded_rect(ctx, x + i * cell + 1, y + j * cell + 1, cell - 2, cell - 2, cell * 0.22)
            fill(ctx, C("heart") if c == "1" else C("latte"))


def logo(lang):
    def draw(ctx, w, h):
        text = LOGO_TEXTS[lang]
        face = "Noto Sans CJK KR" if lang == "ko" else LOGO_FONT
        ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        opts = cairo.FontOptions()
        opts.set_hint_style(cairo.HINT_STYLE_NONE)
        opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
        ctx.set_font_options(opts)
        top, bottom = 74, h - 16

        def layout(size):
            ctx.set_font_size(size)
            tracking = size * (0.1 if lang != "en" else 0.03)
            xs, x = [], 0.0
            for ch in text:
                xs.append(x)
                x += ctx.text_extents(ch).x_advance + tracking
            full = ctx.text_extents(text)
            return xs, x - tracking, full

        size = 100.0
        _, width, full = layout(size)
        size *= min((w - 44) / width, (bottom - top) / full.height)
        xs, width, full = layout(size)
        x0 = (w - width) / 2
        y0 = top + (bottom - top - full.height) / 2 - full.y_bearing

        def text_path():
            for ch, x in zip(text, xs):
                ctx.move_to(x0 + x, y0)
                ctx.text_path(ch)

        cell = 9
        pixel_heart(ctx, (w - 7 * cell) / 2, 8, cell)
        ctx.save()
        ctx.translate(0, 6)
        text_path()
        ctx.restore()
        stroke(ctx, C("cocoa", 0.22), 14)
        text_path()
        stroke(ctx, C("cocoa"), 14)
        text_path()
        fill(ctx, C("foam"))
        text_path()
        ctx.save()
        ctx.clip()
        split = y0 - full.height * 0.42
        ctx.rectangle(0, 0, w, split)
        fill(ctx, C("rose"))
        ctx.rectangle(0, split, w, h)
        fill(ctx, C("berry"))
        ctx.restore()
    return draw


for _lang in ("en", "ja", "ko"):
    SPRITES.append((f"logo_{_lang}", 500, 220, "title",
                    f"title logo ({_lang}: {LOGO_TEXTS[_lang]})", logo(_lang)))


# ---------------------------------------------------------------------------
# Backgrounds (576 x 1024)
# ---------------------------------------------------------------------------

def awning(ctx, w, depth, stripes=9):
    step = w / stripes
    for i in range(stripes):
        colour = C("rose") if i % 2 == 0 else C("foam")
        ctx.rectangle(i * step, 0, step, depth)
        fill(ctx, colour)
        ctx.arc(i * step + step / 2, depth, step / 2, 0, math.pi)
        fill(ctx, colour)
    ctx.rectangle(0, depth - 8, w, 6)
    fill(ctx, C("berry", 0.25))


def dots(ctx, w, h, top, colour, spacing=48, r=5):
    for j, y in enumerate(range(int(top), int(h) + spacing, spacing)):
        for x in range(spacing // 2 + (j % 2) * spacing // 2, int(w) + spacing, spacing):
            circle(ctx, x, y, r)
            fill(ctx, colour)


def header(ctx, w, depth):
    """Light header band for the back and settings buttons, edged with a rose scallop line."""
    ctx.rectangle(0, 0, w, depth)
    fill(ctx, C("latte"))
    n = 16
    step = w / n
    for i in range(n):
        ctx.arc(i * step + step / 2, depth, step / 2, 0, 3.14159265)
        fill(ctx, C("latte"))
    ctx.set_line_width(4)
    for i in range(n):
        ctx.arc(i * step + step / 2, depth, step / 2, 0, 3.14159265)
        ctx.new_sub_path()
    ctx.set_source_rgba(*C("rose"))
    ctx.stroke()


def base(ctx, w, h, colour="cream"):
    ctx.rectangle(0, 0, w, h)
    fill(ctx, C(colour))


@sprite("bg_title", 576, 1024, "backgrounds", "title menu background: awning, dots, cafe counter")
def bg_title(ctx, w, h):
    base(ctx, w, h)
    dots(ctx, w, h, 190, C("latte"), 44, 6)
    circle(ctx, w / 2, 430, 230)
    fill(ctx, C("latte", 0.7))
    # counter
    ctx.rectangle(0, h - 190, w, 190)
    fill(ctx, C("coffee_light"))
    ctx.rectangle(0, h - 190, w, 22)
    fill(ctx, C("mocha"))
    for x in range(0, int(w), 48):
        ctx.rectangle(x + 22, h - 168, 4, 168)
        fill(ctx, C("coffee", 0.35))
    awning(ctx, w, 120)


@sprite("bg_mode", 576, 1024, "backgrounds", "mode menu background")
def bg_mode(ctx, w, h):
    base(ctx, w, h)
    dots(ctx, w, h, 150, C("latte"), 44, 6)
    ctx.rectangle(0, h - 90, w, 90)
    fill(ctx, C("latte"))
    awning(ctx, w, 90, 11)


@sprite("bg_item", 576, 1024, "backgrounds", "item stage list and stage screen background: soft stripes")
def bg_item(ctx, w, h):
    base(ctx, w, h)
    for x in range(-int(h), int(w), 40):
        ctx.move_to(x, h)
        ctx.line_to(x + h, 0)
        ctx.line_to(x + h + 18, 0)
        ctx.line_to(x + 18, h)
        ctx.close_path()
        fill(ctx, C("latte", 0.55))
    header(ctx, w, 104)


@sprite("bg_story", 576, 1024, "backgrounds", "story screen background: ruled paper")
def bg_story(ctx, w, h):
    base(ctx, w, h, "foam")
    for y in range(150, int(h), 36):
        ctx.rectangle(0, y, w, 2)
        fill(ctx, C("latte"))
    ctx.rectangle(52, 0, 3, h)
    fill(ctx, C("rose", 0.5))
    header(ctx, w, 104)


@sprite("bg_play", 576, 1024, "backgrounds", "play screen background: header band, dotted table, pad area")
def bg_play(ctx, w, h):
    base(ctx, w, h)
    dots(ctx, w, h, 130, C("latte"), 24, 2.2)
    header(ctx, w, 88)
    rounded_rect(ctx, -40, h - 330, w + 80, 400, 48)
    fill(ctx, C("latte"))
    rounded_rect(ctx, -40, h - 330, w + 80, 400, 48)
    stroke(ctx, C("rose", 0.4), 3)


@sprite("bg_complete", 576, 1024, "backgrounds", "completion screen background: soft rays and confetti")
def bg_complete(ctx, w, h):
    base(ctx, w, h)
    cx, cy = w / 2, 430
    n = 24
    for i in range(n):
        if i % 2:
            continue
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        ctx.move_to(cx, cy)
        ctx.line_to(cx + 1400 * math.cos(a0), cy + 1400 * math.sin(a0))
        ctx.line_to(cx + 1400 * math.cos(a1), cy + 1400 * math.sin(a1))
        ctx.close_path()
        fill(ctx, C("latte", 0.75))
    rnd = random.Random(3)
    for i in range(46):
        x, y = rnd.random() * w, rnd.random() * h
        colour = C(["rose", "caramel", "sage", "heart"][i % 4], 0.75)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rnd.random() * math.pi)
        if i % 3 == 0:
            circle(ctx, 0, 0, 5)
        else:
            rounded_rect(ctx, -7, -3, 14, 6, 3)
        fill(ctx, colour)
        ctx.restore()


# ---------------------------------------------------------------------------
# Intro, tutorial, effects
# ---------------------------------------------------------------------------

for _state in ("normal", "pressed"):
    def _skip(state):
        def draw(ctx, w, h):
            dy = button_body(ctx, w, h, state, 0.34 * h)
            lip_h = max(4.0, h * 0.07)
            for k in (-1, 1):
                icons.next_(ctx, w / 2 + k * 0.09 * w, dy + (h - lip_h) / 2, 0.5 * h, C("white"))
        return draw
    SPRITES.append((f"btn_skip_{_state}", 160, 72, "intro and tutorial",
                    f"intro skip button; a double chevron, no text ({_state})", _skip(_state)))


def leaf(colour, vein):
    def draw(ctx, w, h):
        ctx.save()
        ctx.translate(w / 2, h / 2)
        ctx.rotate(-0.5)
        ctx.move_to(0, -0.45 * h)
        ctx.curve_to(0.42 * w, -0.2 * h, 0.3 * w, 0.3 * h, 0, 0.45 * h)
        ctx.curve_to(-0.3 * w, 0.3 * h, -0.42 * w, -0.2 * h, 0, -0.45 * h)
        ctx.close_path()
        fill(ctx, C(colour))
        ctx.move_to(0, -0.35 * h)
        ctx.line_to(0, 0.5 * h)
        stroke(ctx, C(vein), 2.2)
        ctx.restore()
    return draw


SPRITES.append(("leaf_a", 36, 44, "intro and tutorial", "falling leaf particle of the intro (sage)", leaf("sage", "sage_dark")))
SPRITES.append(("leaf_b", 36, 44, "intro and tutorial", "falling leaf particle of the intro (caramel)", leaf("caramel", "mocha")))


@sprite("scroll_hint", 96, 96, "intro and tutorial", "prompt asking the player to scroll down")
def scroll_hint(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, C("foam", 0.92))
    circle(ctx, w / 2, h / 2, w / 2 - 4)
    stroke(ctx, C("rose"), 4)
    for k, a in ((-0.12, 0.55), (0.1, 1.0)):
        ctx.move_to(w * 0.3, h * (0.4 + k))
        ctx.line_to(w * 0.5, h * (0.58 + k))
        ctx.line_to(w * 0.7, h * (0.4 + k))
        stroke(ctx, C("berry", a), 8)


@sprite("note_mark", 64, 64, "intro and tutorial", "music note shown by the intro's note animation")
def note_mark(ctx, w, h):
    icons.note(ctx, w / 2 + 2, h / 2 + 3, w, C("cocoa", 0.2))
    icons.note(ctx, w / 2, h / 2, w, C("berry"))


@sprite("hand_pointer", 96, 96, "intro and tutorial", "tutorial finger showing where to touch; the fingertip is at (33, 6)")
def hand_pointer(ctx, w, h):
    def shape(dy):
        ctx.new_path()
        rounded_rect(ctx, 22, 6 + dy, 22, 60, 11)
        rounded_rect(ctx, 18, 42 + dy, 62, 48, 20)

    shape(5)
    fill(ctx, C("cocoa", 0.18))
    # outline trick: a wide stroke under the fill leaves one clean outer line around the union
    shape(0)
    stroke(ctx, C("cocoa"), 7)
    shape(0)
    fill(ctx, C("foam"))
    for x in (50, 64):
        ctx.move_to(x, 44)
        ctx.line_to(x, 58)
        stroke(ctx, C("cocoa", 0.55), 3)
    circle(ctx, 33, 14, 5)
    fill(ctx, C("rose", 0.5))


@sprite("particle_heart", 32, 30, "effects", "one heart of the heart effect over a newly solved puzzle")
def particle_heart(ctx, w, h):
    heart_path(ctx, w / 2, h / 2, 14)
    fill(ctx, C("heart"))


@sprite("particle_sparkle", 32, 32, "effects", "four-point sparkle for small effects")
def particle_sparkle(ctx, w, h):
    star_path(ctx, w / 2, h / 2, w / 2 - 1, w * 0.12, 4, 0)
    fill(ctx, C("caramel"))


@sprite("loading_cup", 120, 120, "effects", "start-up loading picture: a steaming cup (animate the steam by alpha)")
def loading_cup(ctx, w, h):
    circle(ctx, w / 2, h / 2, w / 2 - 2)
    fill(ctx, C("latte"))
    icons.cup(ctx, w / 2 + 2, h / 2 + 6, 0.72 * w, C("berry"))
