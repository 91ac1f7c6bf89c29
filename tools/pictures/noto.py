"""Access to the Noto emoji artwork of the npm package @iconify-json/noto.

A glyph is a list of top-level SVG elements in a 128 x 128 viewBox.  Glyphs
can be edited (elements dropped, colours replaced) before they are rendered
to RGBA images with rsvg-convert.
"""

import colorsys
import io
import json
import os
import re
import subprocess

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE = os.path.join(HERE, "node_modules", "@iconify-json", "noto")

_icons = None
_chars = None

# Names of the glyphs taken since the last reset, for the credits.
used = set()


def _load():
    global _icons, _chars
    if _icons is None:
        with open(os.path.join(PACKAGE, "icons.json"), encoding="utf-8") as f:
            _icons = json.load(f)
        with open(os.path.join(PACKAGE, "chars.json"), encoding="utf-8") as f:
            _chars = json.load(f)


def package_version():
    with open(os.path.join(PACKAGE, "package.json"), encoding="utf-8") as f:
        return json.load(f)["version"]


def name_of(code):
    """Icon name for a code point sequence such as '1f34e' or a plain name."""
    _load()
    for key in (code, code.replace("-fe0f", "")):
        if key in _chars:
            return _chars[key]
    return code


def body(code):
    _load()
    name = name_of(code)
    icons = _icons["icons"]
    aliases = _icons.get("aliases", {})
    while name not in icons:
        name = aliases[name]["parent"]
    return icons[name]["body"]


_TAG = re.compile(r"<(/?)([a-zA-Z][\w:-]*)([^>]*?)(/?)>")


def split_elements(text):
    """Split an SVG fragment into its top-level elements."""
    out = []
    depth = 0
    start = None
    for m in _TAG.finditer(text):
        closing, _, _, selfclosing = m.group(1), m.group(2), m.group(3), m.group(4)
        if depth == 0:
            start = m.start()
        if closing:
            depth -= 1
        elif not selfclosing:
            depth += 1
        if depth == 0:
            out.append(text[start:m.end()])
    return out


class Glyph:
    """A Noto glyph as editable SVG elements, with a unique id prefix."""

    _serial = 0

    def __init__(self, code=None, elements=None):
        Glyph._serial += 1
        self.prefix = "g%d" % Glyph._serial
        if elements is None:
            elements = split_elements(body(code))
            used.add(name_of(code))
        self.elements = [self._unique_ids(e) for e in elements]

    def _unique_ids(self, text):
        text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (self.prefix, m.group(1)), text)
        text = re.sub(r'url\(#([^)]+)\)', lambda m: "url(#%s_%s)" % (self.prefix, m.group(1)), text)
        text = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s_%s"' % (self.prefix, m.group(1)), text)
        return text

    def copy(self):
        g = Glyph.__new__(Glyph)
        g.prefix = self.prefix
        g.elements = list(self.elements)
        return g

    def drop(self, indexes):
        """Drop the elements with the given indexes."""
        keep = set(range(len(self.elements))) - set(indexes)
        self.elements = [e for i, e in enumerate(self.elements) if i in keep]
        return self

    def keep(self, indexes):
        self.elements = [e for i, e in enumerate(self.elements) if i in set(indexes)]
        return self

    def map_colours(self, fn, indexes=None):
        """Replace every #rrggbb colour (fill, stroke, stop) by fn(rgb)."""
        def repl(m):
            h = m.group(1)
            if len(h) == 3:
                h = "".join(c * 2 for c in h)
            rgb = tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
            return "#%02x%02x%02x" % tuple(fn(rgb))
        for i, e in enumerate(self.elements):
            if indexes is None or i in indexes:
                self.elements[i] = re.sub(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b", repl, e)
        return self

    def recolour(self, mapping, indexes=None):
        """Replace exact colours given as {'#rrggbb': '#rrggbb'}."""
        low = {k.lower(): v for k, v in mapping.items()}

        def fn(rgb):
            key = "#%02x%02x%02x" % rgb
            if key in low:
                v = low[key]
                return tuple(int(v[i:i + 2], 16) for i in (1, 3, 5))
            return rgb
        return self.map_colours(fn, indexes)

    def hue_shift(self, degrees, sat=1.0, val=1.0, indexes=None):
        def fn(rgb):
            h, s, v = colorsys.rgb_to_hsv(*[c / 255.0 for c in rgb])
            h = (h + degrees / 360.0) % 1.0
            s = min(1.0, s * sat)
            v = min(1.0, v * val)
            return tuple(int(round(c * 255)) for c in colorsys.hsv_to_rgb(h, s, v))
        return self.map_colours(fn, indexes)

    def add(self, svg_text):
        self.elements.append(svg_text)
        return self

    def svg_body(self):
        return "".join(self.elements)


def svg_document(inner, width=128, height=128, viewbox=None):
    if viewbox is None:
        viewbox = "0 0 %g %g" % (width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%s">%s</svg>' % (width, height, viewbox, inner))


def render_svg(svg_text, width, height):
    """Render an SVG document to an RGBA image of width x height pixels."""
    proc = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
        input=svg_text.encode("utf-8"), stdout=subprocess.PIPE, check=True)
    img = Image.open(io.BytesIO(proc.stdout))
    img.load()
    return img.convert("RGBA")


def render(glyph, size=512):
    """Render a glyph (Glyph or code) to a size x size RGBA image."""
    if not isinstance(glyph, Glyph):
        glyph = Glyph(glyph)
    return render_svg(svg_document(glyph.svg_body()), size, size)
