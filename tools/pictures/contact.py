"""Checks of the written BMP files, and the contact sheet of all pictures."""

import os
import struct

from PIL import Image, ImageDraw, ImageFont

import textpath

SHEET_WIDTH = 2000
PAD = 12
GROUND = (208, 208, 208)


def check_bmp(path, size, depth):
    """Fail unless path is an uncompressed BMP of this size and depth."""
    with open(path, "rb") as f:
        head = f.read(54)
    if head[:2] != b"BM":
        raise SystemExit("%s: not a BMP" % path)
    width, height, planes, bits, compression = struct.unpack("<iiHHI", head[18:34])
    if (width, abs(height)) != tuple(size) or bits != depth or compression != 0:
        raise SystemExit("%s: %dx%d %d-bit, expected %dx%d %d-bit"
                         % (path, width, height, bits, size[0], size[1], depth))
    img = Image.open(path)
    want = "P" if depth == 8 else "RGB"
    if img.mode != want or img.size != tuple(size):
        raise SystemExit("%s: opens as %s %s" % (path, img.mode, img.size))


def check_ico(path):
    """Fail unless path holds a 32 x 32 and a 16 x 16 image of 16 colours."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    sizes = []
    for k in range(count):
        w, h, colours, _, planes, bits, length, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * k:22 + 16 * k])
        hdr_bits = struct.unpack("<H", data[offset + 14:offset + 16])[0]
        if colours != 16 or bits != 4 or hdr_bits != 4:
            raise SystemExit("%s: image %d is not of 16 colours" % (path, k))
        sizes.append((w, h))
    if (reserved, kind) != (0, 1) or sizes != [(32, 32), (16, 16)]:
        raise SystemExit("%s: holds %s" % (path, sizes))
    img = Image.open(path)
    if sorted(img.info.get("sizes", [])) != [(16, 16), (32, 32)]:
        raise SystemExit("%s: does not open as an icon of two sizes" % path)


def _font(size, bold=False):
    face = "texgyreheros-bold.otf" if bold else "texgyreheros-regular.otf"
    return ImageFont.truetype(os.path.join(textpath.FONT_DIR, face), size)


def _cell(img, label, detail, display):
    """One picture at 1x and 2x (and as shown on screen, when stretched)."""
    w, h = img.size
    views = [img, img.resize((w * 2, h * 2), Image.NEAREST)]
    if display and tuple(display) != (w, h):
        dw, dh = display
        views.append(img.resize((dw * 2, dh * 2), Image.NEAREST))
    if max(w, h) <= 32:
        views.append(img.resize((w * 8, h * 8), Image.NEAREST))
    f1, f2 = _font(15, True), _font(13)
    width = sum(v.size[0] for v in views) + PAD * (len(views) - 1)
    width = max(width, int(f1.getlength(label)), int(f2.getlength(detail)))
    height = 40 + max(v.size[1] for v in views)
    cell = Image.new("RGB", (width, height), GROUND)
    d = ImageDraw.Draw(cell)
    d.text((0, 0), label, fill=(0, 0, 0), font=f1)
    d.text((0, 19), detail, fill=(60, 60, 60), font=f2)
    x = 0
    for v in views:
        cell.paste(v.convert("RGB"), (x, 40))
        x += v.size[0] + PAD
    return cell


def sheet(assets, made, out):
    """Write the contact sheet of the made outputs, grouped by folder."""
    groups = []
    for path, size, depth, display in made:
        folder = os.path.dirname(path)
        if not groups or groups[-1][0] != folder:
            groups.append((folder, []))
        img = Image.open(os.path.join(assets, path))
        img.load()
        detail = "%d x %d, %d-bit" % (size[0], size[1], depth)
        if max(size) <= 32:
            detail += "; also 8x"
        if display and tuple(display) != tuple(size):
            detail += "; on screen %d x %d (right, 2x)" % tuple(display)
        groups[-1][1].append(_cell(img, os.path.basename(path), detail, display))

    placed = []   # (image, x, y)
    y = PAD
    for folder, cells in groups:
        title = Image.new("RGB", (SHEET_WIDTH - 2 * PAD, 34), GROUND)
        ImageDraw.Draw(title).text((0, 4), "assets/%s/" % folder, fill=(0, 0, 0),
                                   font=_font(24, True))
        placed.append((title, PAD, y))
        y += 40
        x, row_h = PAD, 0
        for c in cells:
            if x + c.size[0] > SHEET_WIDTH - PAD and x > PAD:
                x, y = PAD, y + row_h + PAD
                row_h = 0
            placed.append((c, x, y))
            x += c.size[0] + 2 * PAD
            row_h = max(row_h, c.size[1])
        y += row_h + 2 * PAD
    img = Image.new("RGB", (SHEET_WIDTH, y), GROUND)
    for c, x, yy in placed:
        img.paste(c, (x, yy))
    img.save(out, format="PNG", optimize=True)
