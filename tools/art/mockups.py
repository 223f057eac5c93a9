"""Screen mock-ups for the gallery: the sprites put together the way the screens use them,
with sample texts in the game's font, to judge the look as a whole."""

import cairo

from draw import C, SCALE, fill, rounded_rect

FONT = "Noto Sans CJK JP"
W, H = 576, 1024


class Mock:
    def __init__(self, surfaces, scale):
        self.surfaces = surfaces
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(W * scale), int(H * scale))
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale, scale)

    def put(self, name, x, y, w=None, h=None):
        """Draws sprite `name` with its top-left corner at (x, y), optionally resized."""
        src = self.surfaces[name]
        sw, sh = src.get_width() / SCALE, src.get_height() / SCALE
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.scale((w or sw) / sw / SCALE, (h or sh) / sh / SCALE)
        ctx.set_source_surface(src, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()

    def text(self, s, x, y, size, colour, align="left", bold=True):
        ctx = self.ctx
        ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(size)
        ext = ctx.text_extents(s)
        if align == "center":
            x -= ext.x_advance / 2
        elif align == "right":
            x -= ext.x_advance
        ctx.move_to(x, y)
        ctx.set_source_rgba(*colour)
        ctx.show_text(s)


HEART = ["0000000000",
         "0110001100",
         "1111011110",
         "1111111111",
         "1111111111",
         "0111111110",
         "0011111100",
         "0001111000",
         "0000110000",
         "0000000000"]


def runs(line):
    out, n = [], 0
    for c in line + "0":
        if c == "1":
            n += 1
        elif n:
            out.append(n)
            n = 0
    return out or [0]


def play(surfaces, scale):
    m = Mock(surfaces, scale)
    ctx = m.ctx
    m.put("bg_play", 0, 0)
    m.put("btn_back_normal", 14, 8, 72, 72)
    m.put("btn_settings_normal", 490, 8, 72, 72)
    for i in range(3):
        m.put("life_heart" if i < 2 else "life_heart_empty", 218 + 48 * i, 26)
    n, board, bx, by = 10, 380, 180, 206
    cell = board / n
    cols = ["".join(HEART[r][c] for r in range(n)) for c in range(n)]
    # clue strips
    for c in range(n):
        x = bx + c * cell
        m.put("clue_backing", x + 2, 112, cell - 4, 88)
        ctx.save()
        rounded_rect(ctx, x + 2, 112, cell - 4, 88, 10)
        ctx.set_operator(cairo.OPERATOR_ATOP)
        fill(ctx, C("berry" if c == 4 else "rose"))
        ctx.restore()
        nums = runs(cols[c])
        for k, v in enumerate(reversed(nums)):
            m.text(str(v), x + cell / 2, 190 - 22 * k, 19, C("white"), "center")
    for r in range(n):
        y = by + r * cell
        m.put("clue_backing", 12, y + 2, 164, cell - 4)
        ctx.save()
        rounded_rect(ctx, 12, y + 2, 164, cell - 4, 10)
        ctx.set_operator(cairo.OPERATOR_ATOP)
        fill(ctx, C("berry" if r == 3 else "rose"))
        ctx.restore()
        nums = runs(HEART[r])
        for k, v in enumerate(reversed(nums)):
            m.text(str(v), 162 - 24 * k, y + cell / 2 + 7, 19, C("white"), "center")
    # board: white cells, some filled, some crossed, the grid in fives
    ctx.rectangle(bx, by, board, board)
    fill(ctx, C("white"))
    for r in range(n):
        for c in range(n):
            x, y = bx + c * cell, by + r * cell
            if HEART[r][c] == "1" and (r < 6 or c < 5):
                ctx.rectangle(x, y, cell, cell)
                fill(ctx, C("cocoa"))
            elif HEART[r][c] == "0" and r in (0, 1, 9):
                m.put("cell_cross", x + 4, y + 4, cell - 8, cell - 8)
    m.put("cell_wrong", bx + 9 * cell + 4, by + 6 * cell + 4, cell - 8, cell - 8)
    for k in range(n + 1):
        thick = k % 5 == 0
        colour = C("berry") if thick else C("stone")
        wline = 2.5 if thick else 1
        ctx.rectangle(bx + k * cell - wline / 2, by, wline, board)
        fill(ctx, colour)
        ctx.rectangle(bx, by + k * cell - wline / 2, board, wline)
        fill(ctx, colour)
    # pad cursor frame
    rounded_rect(ctx, bx + 4 * cell, by + 3 * cell, cell, cell, 4)
    ctx.set_source_rgba(*C("caramel"))
    ctx.set_line_width(4)
    ctx.stroke()
    # history and hint row
    m.put("btn_undo_normal", 180, 604, 72, 72)
    m.put("btn_redo_inactive", 264, 604, 72, 72)
    m.put("btn_hint_normal", 484, 604, 72, 72)
    m.put("hint_badge", 532, 596)
    m.text("3", 552, 624, 20, C("white"), "center")
    # pad
    m.put("pad_base", 22, 706, 290, 290)
    m.put("pad_up_off", 125, 718, 84, 84)
    m.put("pad_left_off", 34, 808, 84, 84)
    m.put("pad_right_on", 216, 808, 84, 84)
    m.put("pad_down_off", 125, 898, 84, 84)
    m.put("pad_o_on", 352, 760, 104, 104)
    m.put("pad_x_off", 456, 840, 104, 104)
    return m.surface


def title(surfaces, scale):
    m = Mock(surfaces, scale)
    m.put("bg_title", 0, 0)
    m.put("btn_settings_normal", 490, 140, 72, 72)
    m.put("logo_en", 38, 260)
    m.put("btn_main_normal", 128, 560)
    m.text("START", 288, 630, 40, C("white"), "center")
    for i, name in enumerate(("btn_howto", "btn_intro", "btn_review", "btn_achievements")):
        m.put(name + "_normal", 74 + i * 112, 720)
    m.put("cup_stage_03", 60, 830, 96, 112)
    m.put("cup_stage_12", 420, 830, 96, 112)
    return m.surface


def settings(surfaces, scale):
    m = Mock(surfaces, scale)
    ctx = m.ctx
    m.put("bg_mode", 0, 0)
    ctx.rectangle(0, 0, W, H)
    fill(ctx, C("cocoa", 0.45))
    m.put("popup_panel", 38, 170)
    m.text("設定", 288, 232, 34, C("white"), "center")
    rows = [("自動チェック", True), ("自動塗りつぶし", False), ("カラー表示", True), ("BGM", True), ("効果音", False), ("片手モード", False)]
    for i, (label, on) in enumerate(rows):
        y = 300 + i * 74
        m.text(label, 84, y + 34, 26, C("cocoa"))
        m.put("switch_track_on" if on else "switch_track_off", 390, y)
        m.put("switch_knob", 390 + (64 if on else 4), y + 2)
        if i < len(rows) - 1:
            ctx.rectangle(80, y + 62, 416, 2)
            fill(ctx, C("latte"))
    m.put("btn_close_normal", 244, 748, 88, 88)
    return m.surface


def complete(surfaces, scale):
    m = Mock(surfaces, scale)
    ctx = m.ctx
    m.put("bg_complete", 0, 0)
    m.put("complete_frame", 28, 150)
    cell = 40
    for r in range(10):
        for c in range(10):
            if HEART[r][c] == "1":
                ctx.rectangle(88 + c * cell, 210 + r * cell, cell, cell)
                fill(ctx, C("heart"))
    m.put("complete_burst", 108, 60)
    m.text("하트", 288, 683, 30, C("cocoa"), "center")
    m.put("btn_wide_normal", 148, 800)
    m.text("목록", 288, 852, 30, C("white"), "center")
    m.put("pen_stroke", 158, 812)
    return m.surface


MOCKUPS = [("play screen", play), ("title", title), ("settings pop-up (Japanese)", settings),
           ("completion (Korean)", complete)]
