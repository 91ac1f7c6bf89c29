"""Scenes of SVG artwork, fitted into bitmaps and written as BMP files."""

import os

from PIL import Image

import noto

TEAL = (0, 128, 128)
WHITE = (255, 255, 255)
SUPERSAMPLE = 4


def place(glyph, x, y, size, rotate=0.0, flip=False, opacity=None):
    """A glyph (Glyph or code point) drawn in the square (x, y, size)."""
    if not isinstance(glyph, noto.Glyph):
        glyph = noto.Glyph(glyph)
    k = size / 128.0
    t = "translate(%g %g)" % (x, y)
    if rotate:
        t += " rotate(%g %g %g)" % (rotate, size / 2.0, size / 2.0)
    if flip:
        t += " translate(%g 0) scale(-1 1)" % size
    t += " scale(%g)" % k
    op = ' opacity="%g"' % opacity if opacity is not None else ""
    return '<g transform="%s"%s>%s</g>' % (t, op, glyph.svg_body())


def render_area(body, area, width, height):
    """Render the scene rectangle area = (x, y, w, h) to width x height RGBA."""
    x, y, w, h = area
    doc = noto.svg_document(body, width, height, "%g %g %g %g" % (x, y, w, h))
    return noto.render_svg(doc, width, height)


def content_box(body, area, resolution=1024, threshold=24):
    """Bounding box, in scene units, of what the scene draws inside area."""
    x, y, w, h = area
    rw = resolution
    rh = max(1, int(round(resolution * h / float(w))))
    img = render_area(body, area, rw, rh)
    alpha = img.getchannel("A").point(lambda v: 255 if v > threshold else 0)
    bb = alpha.getbbox()
    if bb is None:
        raise ValueError("empty scene")
    sx, sy = w / float(rw), h / float(rh)
    return (x + bb[0] * sx, y + bb[1] * sy, (bb[2] - bb[0]) * sx, (bb[3] - bb[1]) * sy)


def fit(body, size, area=(0, 0, 128, 128), display=None, margin=2, bg=TEAL,
        box=None, align="centre"):
    """Fit the scene's content into a bitmap of size (w, h) on ground bg.

    display is the size the bitmap is shown at when the screen stretches it;
    the scene keeps its aspect ratio at that size.  margin is in displayed
    pixels.  box, when given, is the content box in scene units (otherwise it
    is measured).  Returns an RGB image of the bitmap's size."""
    w, h = size
    dw, dh = display or size
    if box is None:
        box = content_box(body, area)
    bx, by, bw, bh = box
    if isinstance(margin, (int, float)):
        margin = (margin, margin, margin, margin)
    ml, mt, mr, mb = margin
    s = min((dw - ml - mr) / bw, (dh - mt - mb) / bh)   # pixels per unit
    vw, vh = dw / s, dh / s
    cx = bx + bw / 2.0 - (ml - mr) / 2.0 / s
    cy = by + bh / 2.0 - (mt - mb) / 2.0 / s
    if align == "bottom":
        cy = by + bh + mb / s - vh / 2.0
    view = (cx - vw / 2.0, cy - vh / 2.0, vw, vh)
    big = render_area(body, view, dw * SUPERSAMPLE, dh * SUPERSAMPLE)
    ground = Image.new("RGBA", big.size, bg + (255,))
    ground.alpha_composite(big)
    return ground.convert("RGB").resize((w, h), Image.LANCZOS)


def fill(body, size, area, display=None):
    """Render exactly the scene rectangle area into the bitmap (no ground)."""
    w, h = size
    dw, dh = display or size
    big = render_area(body, area, dw * SUPERSAMPLE, dh * SUPERSAMPLE)
    ground = Image.new("RGBA", big.size, WHITE + (255,))
    ground.alpha_composite(big)
    return ground.convert("RGB").resize((w, h), Image.LANCZOS)


def to_palette(img, keep=(TEAL,)):
    """Convert an RGB image to 8 bits per pixel with a 256-entry palette.

    The colours of keep are palette entries of their own, and every pixel of
    exactly such a colour uses that entry."""
    keep = [tuple(c) for c in keep]
    free = 256 - len(keep)
    q = img.quantize(colors=free, method=Image.Quantize.MEDIANCUT, kmeans=2,
                     dither=Image.Dither.NONE)
    pal = q.getpalette()[:free * 3]
    pal += [0, 0, 0] * (free - len(pal) // 3)
    first = free
    for c in keep:
        pal += list(c)
    q.putpalette(pal)
    src = img.getdata()
    data = list(q.getdata())
    lookup = {c: first + i for i, c in enumerate(keep)}
    for i, px in enumerate(src):
        idx = lookup.get(px)
        if idx is not None:
            data[i] = idx
    q.putdata(data)
    return q


def grey_ramp(mask, ground=(34, 34, 34), ink=(255, 255, 255)):
    """8-bit image from an L coverage mask: ground, ink and blends between."""
    out = mask.convert("P")
    pal = []
    for v in range(256):
        pal += [int(round(g + (i - g) * v / 255.0)) for g, i in zip(ground, ink)]
    out.putpalette(pal)
    out.putdata(list(mask.getdata()))
    return out


def save_bmp(img, path, depth):
    """Write img as a BMP of 8 (palette) or 24 bits per pixel."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if depth == 8:
        if img.mode != "P":
            img = to_palette(img)
    elif depth == 24:
        img = img.convert("RGB")
    else:
        raise ValueError(depth)
    img.save(path, format="BMP")
    return img
