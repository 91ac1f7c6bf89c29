"""Text as SVG path outlines, from the OpenType fonts of fonts-texgyre."""

import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/texmf/fonts/opentype/public/tex-gyre"
FONTS = {
    "schola": "texgyreschola-regular.otf",
    "schola-bold": "texgyreschola-bold.otf",
    "heros-bold": "texgyreheros-bold.otf",
    "heroscn-bold": "texgyreheroscn-bold.otf",
    "chorus": "texgyrechorus-mediumitalic.otf",
}

_cache = {}

# Faces whose outlines were used since the last reset, for the credits.
used = set()


def font_path(face):
    used.add(face)
    return os.path.join(FONT_DIR, FONTS[face])


def _font(face):
    if face not in _cache:
        _cache[face] = TTFont(font_path(face))
    return _cache[face]


def text_path(text, face, size, x=0.0, y=0.0, anchor="start", tracking=0.0):
    """SVG path data of text set at baseline (x, y) with an em of size units.

    anchor is 'start', 'middle' or 'end'.  Returns (d, width)."""
    used.add(face)
    font = _font(face)
    gs = font.getGlyphSet()
    cmap = font.getBestCmap()
    upm = font["head"].unitsPerEm
    scale = size / float(upm)
    names = [cmap[ord(ch)] for ch in text]
    width = sum(gs[n].width for n in names) * scale + tracking * (len(names) - 1)
    if anchor == "middle":
        x -= width / 2.0
    elif anchor == "end":
        x -= width
    pen = SVGPathPen(gs)
    cx = x
    for n in names:
        tp = TransformPen(pen, (scale, 0, 0, -scale, cx, y))
        gs[n].draw(tp)
        cx += gs[n].width * scale + tracking
    return pen.getCommands(), width


def cap_height(face, size):
    font = _font(face)
    os2 = font["OS/2"]
    return os2.sCapHeight * size / float(font["head"].unitsPerEm)
