#!/usr/bin/python3
"""A contact sheet of the game's screenshots: every screen_*.png and shape_*.png of a folder,
scaled to one height, in rows under their names.

    /usr/bin/python3 tools/art/contact_sheet.py docs/screenshots docs/screenshots/contact_sheet.png

Needs python3-pil and fonts-noto-cjk.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

THUMB_HEIGHT = 400
PER_ROW = 8
GAP = 16
LABEL = 28
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def main():
    folder, target = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(folder)
                   if n.endswith(".png") and (n.startswith("screen_") or n.startswith("shape_")))
    if not names:
        sys.exit("contact_sheet: no screen_*.png or shape_*.png in " + folder)
    thumbs = []
    for name in names:
        with Image.open(os.path.join(folder, name)) as picture:
            picture = picture.convert("RGB")
            width = round(picture.width * THUMB_HEIGHT / picture.height)
            thumbs.append((name[:-4], picture.resize((width, THUMB_HEIGHT), Image.LANCZOS)))
    cell = max(t.width for _, t in thumbs)
    rows = (len(thumbs) + PER_ROW - 1) // PER_ROW
    sheet = Image.new("RGB", (GAP + PER_ROW * (cell + GAP), GAP + rows * (THUMB_HEIGHT + LABEL + GAP)), "#FBF1E6")
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 16) if os.path.exists(FONT) else ImageFont.load_default()
    for i, (name, thumb) in enumerate(thumbs):
        x = GAP + (i % PER_ROW) * (cell + GAP) + (cell - thumb.width) // 2
        y = GAP + (i // PER_ROW) * (THUMB_HEIGHT + LABEL + GAP)
        sheet.paste(thumb, (x, y + LABEL))
        draw.text((x, y + 4), name, fill="#6B4438", font=font)
    sheet.save(target, optimize=True)
    print(f"{target}: {len(thumbs)} screenshots")


if __name__ == "__main__":
    main()
