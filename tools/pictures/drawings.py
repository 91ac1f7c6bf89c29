"""Artwork drawn here as SVG, for subjects that no Noto glyph shows."""

import functools
import math

import textpath

# Names of the drawings made since the last reset, for the credits.
used = set()


def drawing(fn):
    @functools.wraps(fn)
    def wrapper(*args, **kw):
        used.add(fn.__name__)
        return fn(*args, **kw)
    return wrapper


def _pt(p):
    return "%.3f %.3f" % p


@drawing
def twig(x0, y0, x1, y1, width=4.0):
    """A brown twig from (x0, y0) to (x1, y1) with two small leaves."""
    mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    out = ['<path d="M%s Q%s %s" fill="none" stroke="#6d4c41" stroke-width="%g" '
           'stroke-linecap="round"/>' % (_pt((x0, y0)), _pt((mx, my + 3)), _pt((x1, y1)), width)]
    # a side shoot near the far end
    sx, sy = x0 + (x1 - x0) * 0.78, y0 + (y1 - y0) * 0.78 + 2
    out.append('<path d="M%s l10 -9" stroke="#6d4c41" stroke-width="%g" stroke-linecap="round"/>'
               % (_pt((sx, sy)), width * 0.6))
    for (lx, ly, ang) in ((sx + 10, sy - 9, -40), (x0 + (x1 - x0) * 0.2, y0 + 1, 200)):
        out.append('<g transform="translate(%g %g) rotate(%g)">'
                   '<path d="M0 0 C4 -5 12 -5 16 0 C12 5 4 5 0 0Z" fill="#7cb342"/>'
                   '<path d="M0 0 L15 0" stroke="#558b2f" stroke-width="0.8"/></g>'
                   % (lx, ly, ang))
    return "".join(out)


@drawing
def toy_block(size=100.0):
    """An isometric wooden toy block with A, B and C on its faces."""
    c, s = math.cos(math.radians(30)), 0.5
    k = size / 2.0

    def face(matrix, panel, letter, ink, wood):
        a, b, cc, d, e, f = matrix
        m = "matrix(%g %g %g %g %g %g)" % (a * k, b * k, cc * k, d * k, e * k, f * k)
        path, _ = textpath.text_path(letter, "heros-bold", 0.78, 0.5, 0.79, "middle")
        return ('<g transform="%s">'
                '<path d="M0 0H1V1H0Z" fill="%s" stroke="#8d5a2b" stroke-width="0.02" '
                'stroke-linejoin="round"/>'
                '<rect x="0.09" y="0.09" width="0.82" height="0.82" rx="0.06" fill="%s" '
                'stroke="#ffffff" stroke-width="0.035"/>'
                '<path d="%s" fill="%s"/></g>' % (m, wood, panel, path, ink))

    ox, oy = c, 1.0   # shift so that the left corner is at x = 0, top at y = 0
    parts = [
        # left face: u along +x (c, s), v down
        face((c, s, 0, 1, -c + ox, s - 1 + oy), "#ffe082", "A", "#d32f2f", "#e0a96d"),
        # right face: u along (c, -s), v down
        face((c, -s, 0, 1, 0 + ox, 2 * s - 1 + oy), "#bbdefb", "B", "#1565c0", "#c98e52"),
        # top face: u along (c, -s), v along (c, s)
        face((c, -s, c, s, -c + ox, s - 1 + oy), "#c8e6c9", "C", "#2e7d32", "#f0c28c"),
    ]
    return "".join(parts)


@drawing
def road_sign(inner, width=100.0, height=110.0, post=60.0):
    """A blue rectangular sign on a grey post; inner is drawn on the board,
    whose inside spans (0, 0) to (width, height)."""
    return ('<rect x="%g" y="%g" width="12" height="%g" fill="#78909c"/>'
            '<rect x="%g" y="%g" width="4" height="%g" fill="#b0bec5"/>'
            '<rect x="-8" y="-8" width="%g" height="%g" rx="10" fill="#0d47a1"/>'
            '<rect x="-4" y="-4" width="%g" height="%g" rx="7" fill="none" '
            'stroke="#ffffff" stroke-width="3"/>%s'
            % (width / 2 - 6, height, post, width / 2 - 4, height, post,
               width + 16, height + 16, width + 8, height + 8, inner))


@drawing
def digits_ring(cx, cy, r, size, colours):
    """The digits 1 to 9 in a ring around (cx, cy), starting at the top left."""
    out = []
    for i in range(9):
        a = math.radians(-160 + i * (320.0 / 8))   # skip the bottom of the ring
        x = cx + r * math.sin(a)
        y = cy - r * math.cos(a)
        d, _ = textpath.text_path(str(i + 1), "heros-bold", size, x, y + size * 0.36, "middle")
        out.append('<path d="%s" fill="%s" stroke="#ffffff" stroke-width="%g" '
                   'paint-order="stroke" stroke-linejoin="round"/>'
                   % (d, colours[i % len(colours)], size * 0.08))
    return "".join(out)


@drawing
def tiles(x, y, w, h, step, colour, grout, alt=None):
    """A tiled area; alt, when given, makes a chequer of two colours."""
    out = ['<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, grout)]
    n, m = int(math.ceil(w / step)), int(math.ceil(h / step))
    for j in range(m):
        for i in range(n):
            col = alt if alt and (i + j) % 2 else colour
            out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                       % (x + i * step + 0.6, y + j * step + 0.6, step - 1.2, step - 1.2, col))
    return "".join(out)


@drawing
def label_text(text, face, size, x, y, fill, stroke, stroke_width, anchor="middle"):
    d, _ = textpath.text_path(text, face, size, x, y, anchor)
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke" '
            'stroke-linejoin="round"/>' % (d, fill, stroke, stroke_width))


def _grad(gid, stops, kind="linear", **attrs):
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    tag = "linearGradient" if kind == "linear" else "radialGradient"
    return "<%s id=\"%s\" %s>%s</%s>" % (tag, gid, a, s, tag)


@drawing
def cowboy_hat():
    """A red cowboy hat seen from the front and a little above."""
    return (
        "<defs>"
        + _grad("hatBrim", [(0, "#e53935"), (0.6, "#d32f2f"), (1, "#a31515")],
                x1="0", y1="0", x2="0", y2="1")
        + _grad("hatCrown", [(0, "#b71c1c"), (0.35, "#e53935"), (0.6, "#ef5350"),
                             (1, "#b71c1c")], x1="0", y1="0", x2="1", y2="0")
        + "</defs>"
        # the brim, its sides curled up and its front dipping towards us
        '<path d="M2 38C6 60 26 84 64 86C102 84 122 60 126 38C114 56 92 62 64 62'
        'C36 62 14 56 2 38Z" fill="url(#hatBrim)"/>'
        '<path d="M2 38C14 56 36 62 64 62C92 62 114 56 126 38C116 60 92 68 64 68'
        'C36 68 12 60 2 38Z" fill="#9e1c1c"/>'
        '<path d="M2 38C4 58 22 82 64 84C106 82 124 58 126 38C126 64 108 91 64 92'
        'C20 91 2 64 2 38Z" fill="#7f1010"/>'
        # crown with the creased, pinched top
        '<path d="M36 74C34 62 35 50 40 40C44 33 52 33 58 37C61 39 67 39 70 37'
        'C76 33 84 33 88 40C93 50 94 62 92 74Z" fill="url(#hatCrown)"/>'
        '<path d="M58 37C60 46 61 54 64 60C67 54 68 46 70 37C67 39 61 39 58 37Z" '
        'fill="#9a1a1a"/>'
        '<path d="M44 42C41 50 40 58 41 66" stroke="#ff8a80" stroke-width="2.2" '
        'fill="none" stroke-linecap="round" opacity="0.75"/>'
        # hat band with a buckle
        '<path d="M35.6 66C50 71 78 71 92.4 66L92 75C78 80 50 80 36 75Z" fill="#4e342e"/>'
        '<rect x="58.5" y="68.5" width="11" height="9" rx="1.5" fill="none" stroke="#ffca28" '
        'stroke-width="2"/>'
    )


@drawing
def cabbage():
    """A round head of green cabbage with its outer leaves."""
    veins_front = "".join(
        '<path d="M64 114Q%g %g %g %g" stroke="#e6f2cf" stroke-width="2" fill="none" '
        'stroke-linecap="round"/>' % (64 + dx * 0.4, 96, 64 + dx, 72 + abs(dx) * 0.35)
        for dx in (-34, -18, 0, 18, 34))
    return (
        "<defs>"
        + _grad("cabHead", [(0, "#eef7d8"), (0.55, "#bcdc8c"), (1, "#7fae45")], "radial",
                cx="0.42", cy="0.32", r="0.72")
        + _grad("cabLeaf", [(0, "#9ccc65"), (1, "#4f7f25")], x1="0", y1="0", x2="0", y2="1")
        + _grad("cabSide", [(0, "#6fa23a"), (1, "#3f6b1c")], x1="0", y1="0", x2="1", y2="1")
        + "</defs>"
        # outer leaves behind the head, splayed to both sides
        '<path d="M60 110C30 112 6 96 4 70C3 56 10 46 16 42C14 54 20 60 26 62'
        'C24 50 30 40 38 36L60 100Z" fill="url(#cabSide)"/>'
        '<path d="M68 110C98 112 122 96 124 70C125 56 118 46 112 42C114 54 108 60 102 62'
        'C104 50 98 40 90 36L68 100Z" fill="url(#cabSide)"/>'
        # the head
        '<circle cx="64" cy="62" r="46" fill="url(#cabHead)"/>'
        # folds of the inner leaves
        '<path d="M26 48C36 26 62 18 84 24" stroke="#8fbf55" stroke-width="2.2" fill="none" '
        'stroke-linecap="round"/>'
        '<path d="M40 30C54 36 60 50 58 66" stroke="#8fbf55" stroke-width="2" fill="none" '
        'stroke-linecap="round"/>'
        '<path d="M96 34C86 44 82 58 86 74" stroke="#8fbf55" stroke-width="2" fill="none" '
        'stroke-linecap="round"/>'
        '<path d="M64 22C70 34 76 40 92 42" stroke="#a8cf70" stroke-width="1.6" fill="none" '
        'stroke-linecap="round"/>'
        # the front leaf cupping the head, with a wavy rim and pale veins
        '<path d="M18 70C22 66 28 64 32 68C36 62 44 60 50 66C54 60 62 58 66 64'
        'C72 58 80 60 84 66C90 60 98 62 100 68C104 64 110 66 112 70'
        'C110 96 88 116 64 116C40 116 20 96 18 70Z" fill="url(#cabLeaf)"/>'
        + veins_front +
        '<path d="M64 116V70" stroke="#f1f8e0" stroke-width="3.2" stroke-linecap="round"/>'
    )


@drawing
def celery():
    """A bunch of celery: pale ribbed stalks with leafy tops."""
    stalks = []
    leaves = []
    # (bottom x, top x, top y, width)
    for i, (bx, tx, ty, w) in enumerate(((52, 30, 34, 11), (60, 50, 22, 12),
                                         (68, 74, 20, 12), (76, 98, 32, 11),
                                         (64, 62, 30, 13))):
        shade = ("#cfe8a8", "#a5cf6e") if i % 2 else ("#dcefb8", "#b2d67e")
        gid = "celStalk%d" % i
        stalks.append(
            _grad(gid, [(0, shade[1]), (0.5, shade[0]), (1, shade[1])],
                  x1="0", y1="0", x2="1", y2="0")
            + '<path d="M%g 120C%g 100 %g 70 %g %g L%g %g C%g 70 %g 100 %g 120Z" fill="url(#%s)"/>'
            % (bx - w / 2, bx - w / 2, tx - w * 0.4, tx - w * 0.35, ty + 6,
               tx + w * 0.35, ty + 6, tx + w * 0.4, bx + w / 2, bx + w / 2, gid)
            + "".join('<path d="M%g 118C%g 98 %g 70 %g %g" stroke="#8dbb52" stroke-width="0.9" '
                      'fill="none"/>' % (bx + o * w, bx + o * w, tx + o * w * 0.7,
                                         tx + o * w * 0.6, ty + 8)
                      for o in (-0.22, 0.0, 0.22)))
        # leafy sprigs on thin stems at the top of the stalk
        for k, ang in enumerate((-38, 0, 38)):
            ang += (tx - 64) * 0.5
            r = math.radians(ang)
            length = 13 if k != 1 else 17
            ex, ey = tx + length * math.sin(r), ty + 8 - length * math.cos(r)
            leaves.append('<path d="M%g %g L%g %g" stroke="#7cb342" stroke-width="1.6" '
                          'stroke-linecap="round"/>' % (tx, ty + 8, ex, ey))
            for j, la in enumerate((-50, 0, 50)):
                leaves.append(
                    '<g transform="translate(%g %g) rotate(%g)">'
                    '<path d="M0 1C-3 -2 -6 -4 -6.5 -8L-3.5 -7.5L-5 -11.5L-1.5 -10L0 -14'
                    'L1.5 -10L5 -11.5L3.5 -7.5L6.5 -8C6 -4 3 -2 0 1Z" fill="%s"/></g>'
                    % (ex, ey, ang + la, ("#4e8a24", "#68a936", "#5a9a2c")[(i + k + j) % 3]))
    order = [0, 3, 1, 2, 4]
    return "".join(leaves) + "".join(stalks[i] for i in order) + \
        '<path d="M44 112C56 116 72 116 84 112L84 118C72 122 56 122 44 118Z" fill="#8d6e63" ' \
        'opacity="0.55"/>'


@drawing
def green_onion():
    """Three green onions (scallions): white bulbs with roots, long green leaves."""
    out = ["<defs>"
           + _grad("onStem", [(0, "#43a047"), (0.45, "#7cc46a"), (0.68, "#d6edc0"),
                              (0.8, "#fafaf2"), (1, "#ffffff")],
                   x1="0", y1="0", x2="0", y2="1")
           + "</defs>"]
    for (x, lean) in ((44, -1.0), (64, 0.15), (84, 1.0)):
        # leaves: two or three tapering tubes fanning from the top of the stalk
        for k, (dx, h, c) in enumerate(((-12, 62, "#2e7d32"), (10, 70, "#388e3c"),
                                        (0, 84, "#43a047"))):
            tipx = x + dx * 0.9 + lean * 14
            tipy = 112 - h - 28
            out.append('<path d="M%g 64C%g 48 %g 30 %g %g C%g 30 %g 48 %g 64Z" fill="%s"/>'
                       % (x - 4.5, x - 4.5 + dx * 0.3, tipx - 2, tipx, tipy,
                          tipx + 2, x + 4.5 + dx * 0.3, x + 4.5, c))
        # the stalk, white at the foot and green towards the leaves
        out.append('<path d="M%g 116L%g 60C%g 56 %g 56 %g 60L%g 116Z" fill="url(#onStem)"/>'
                   % (x - 6, x - 5, x - 4, x + 4, x + 5, x + 6))
        # the bulb and its roots
        out.append('<path d="M%g 108C%g 118 %g 122 %g 123C%g 122 %g 118 %g 108Z" fill="#fcfcf7" '
                   'stroke="#e4e4d6" stroke-width="0.8"/>' % (x - 6, x - 8, x - 3, x, x + 3,
                                                              x + 8, x + 6))
        out.append("".join('<path d="M%g 122q%g 4 %g 8" stroke="#cdbfa8" stroke-width="1.2" '
                           'fill="none" stroke-linecap="round"/>' % (x + dx * 0.4, dx * 0.5, dx)
                           for dx in (-5, -2.5, 0, 2.5, 5)))
    return "".join(out)


@drawing
def quail():
    """A California quail, with its curled black plume, on a branch."""
    scallops = []
    for row, (y, x0, n) in enumerate(((80, 58, 5), (87, 60, 5), (94, 64, 4))):
        for i in range(n):
            x = x0 + i * 8 + (row % 2) * 4
            scallops.append('<path d="M%g %g q4 4 8 0" stroke="#5d4037" stroke-width="1.3" '
                            'fill="none" stroke-linecap="round"/>' % (x, y))
    streaks = "".join(
        '<path d="M%g %g l13 -3" stroke="#fff8e7" stroke-width="1.8" stroke-linecap="round"/>'
        % (x, y) for x, y in ((84, 70), (88, 78), (90, 86), (80, 62)))
    return (
        "<defs>"
        + _grad("qBody", [(0, "#a1887f"), (1, "#6d5144")], x1="0", y1="0", x2="1", y2="1")
        + _grad("qChest", [(0, "#90a4ae"), (1, "#607d8b")], x1="0", y1="0", x2="0", y2="1")
        + "</defs>"
        # the branch, with a leaf
        '<path d="M2 108C30 104 70 110 126 102" stroke="#6d4c41" stroke-width="6" '
        'fill="none" stroke-linecap="round"/>'
        '<path d="M96 106c4 6 10 9 18 8c-3 -7 -10 -10 -18 -8z" fill="#7cb342"/>'
        # legs
        '<path d="M60 96L56 108M72 98L74 108" stroke="#8d6e63" stroke-width="3" '
        'stroke-linecap="round"/>'
        '<path d="M50 109h10M70 109h10" stroke="#8d6e63" stroke-width="2.2" '
        'stroke-linecap="round"/>'
        # tail
        '<path d="M96 66C108 64 118 68 122 74C112 76 102 76 94 76Z" fill="#5d4037"/>'
        # plump body, grey-blue breast, scaled belly, brown flank with pale streaks
        '<ellipse cx="70" cy="76" rx="32" ry="24" fill="url(#qBody)"/>'
        '<path d="M40 70C40 58 50 52 60 54C66 66 66 80 62 96C48 92 40 84 40 70Z" '
        'fill="url(#qChest)"/>'
        '<path d="M52 88C58 96 74 100 88 94C84 86 74 78 60 78C56 80 52 84 52 88Z" '
        'fill="#f3e3c3"/>' + "".join(scallops) + streaks +
        # head: brown crown, black face edged with white
        '<circle cx="46" cy="46" r="15" fill="#8d6e63"/>'
        '<path d="M32 46C32 56 38 62 48 64C54 62 58 58 58 52C52 56 40 54 36 46Z" '
        'fill="#212121"/>'
        '<path d="M33 44C38 52 48 55 58 51" stroke="#ffffff" stroke-width="2.2" fill="none" '
        'stroke-linecap="round"/>'
        '<path d="M33 40C38 36 48 35 56 38" stroke="#ffffff" stroke-width="1.8" fill="none" '
        'stroke-linecap="round"/>'
        '<path d="M48 64C54 66 60 64 62 58" stroke="#ffffff" stroke-width="1.8" fill="none"/>'
        # beak and eye
        '<path d="M32 44L24 47L32 50Z" fill="#3e2723"/>'
        '<circle cx="40" cy="44" r="2.6" fill="#1a1a1a"/>'
        '<circle cx="40.8" cy="43.2" r="0.9" fill="#ffffff"/>'
        # the plume: a black teardrop curling forward over the beak
        '<path d="M44 32C42 22 36 16 28 16C24 16 22 20 24 23C28 22 34 24 38 32Z" '
        'fill="#1b1b1b"/>'
    )


@drawing
def paint_cans():
    """Two open paint cans, one red and one blue, paint dripping down their sides."""
    def can(x, y, w, h, paint, dark, label):
        rx, ry = w / 2.0, w * 0.16
        cx = x + rx
        drips = "".join(
            '<path d="M%g %g v%g a%g %g 0 0 0 %g 0 v%g Z" fill="%s"/>'
            % (cx + dx - dw, y, dl, dw, dw, 2 * dw, -dl, paint)
            for dx, dw, dl in ((-rx * 0.55, 2.6, 22), (-rx * 0.1, 2.0, 12),
                               (rx * 0.35, 3.0, 30), (rx * 0.72, 1.8, 9)))
        return (
            # body, a metal cylinder with a paper label
            '<path d="M%g %g V%g A%g %g 0 0 0 %g %g V%g Z" fill="url(#canMetal)"/>'
            % (x, y, y + h, rx, ry, x + w, y + h, y)
            + '<path d="M%g %g V%g A%g %g 0 0 0 %g %g V%g A%g %g 0 0 1 %g %g Z" fill="%s"/>'
            % (x, y + h * 0.35, y + h * 0.85, rx, ry, x + w, y + h * 0.85, y + h * 0.35,
               rx, ry, x, y + h * 0.35, label)
            # rim and the paint inside the open top
            + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#cfd8dc" stroke="#90a4ae" '
              'stroke-width="1.2"/>' % (cx, y, rx, ry)
            + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>'
            % (cx, y + 0.6, rx - 3, ry - 1.8, paint)
            + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.5"/>'
            % (cx - 3, y + 1.2, rx - 10, ry - 4, dark)
            + drips
            # the wire handle
            + '<path d="M%g %g C%g %g %g %g %g %g" stroke="#78909c" stroke-width="1.8" '
              'fill="none"/>' % (x + 1, y + h * 0.18, x - 6, y - 30, x + w + 6, y - 30,
                                 x + w - 1, y + h * 0.18))
    return (
        "<defs>"
        + _grad("canMetal", [(0, "#90a4ae"), (0.3, "#eceff1"), (0.6, "#cfd8dc"),
                             (1, "#78909c")], x1="0", y1="0", x2="1", y2="0")
        + "</defs>"
        + can(58, 44, 56, 64, "#1e63d6", "#0d3c8c", "#bbdefb")
        + can(10, 56, 56, 64, "#e53935", "#8e1515", "#ffcdd2")
        # a puddle at the foot of the red can
        + '<path d="M18 122c10 4 40 4 52 0c-6 -3 -46 -3 -52 0z" fill="#e53935"/>'
    )


@drawing
def compass_rose():
    """A compass rose: N, E and S in black, W in red."""
    out = ['<circle cx="64" cy="64" r="38" fill="none" stroke="#455a64" stroke-width="2.5"/>',
           '<circle cx="64" cy="64" r="33" fill="none" stroke="#90a4ae" stroke-width="1"/>']
    # eight points: long ones at the four cardinal directions
    for k in range(8):
        a = math.radians(k * 45)
        length = 44 if k % 2 == 0 else 26
        half = 8 if k % 2 == 0 else 6
        tip = (64 + length * math.sin(a), 64 - length * math.cos(a))
        left = (64 + half * math.sin(a - math.pi / 2), 64 - half * math.cos(a - math.pi / 2))
        right = (64 + half * math.sin(a + math.pi / 2), 64 - half * math.cos(a + math.pi / 2))
        dark, light = ("#263238", "#90a4ae") if k % 2 == 0 else ("#546e7a", "#cfd8dc")
        if k == 6:
            dark, light = "#c62828", "#ef9a9a"
        out.append('<path d="M64 64L%s L%sZ" fill="%s"/>' % (_pt(tip), _pt(left), dark))
        out.append('<path d="M64 64L%s L%sZ" fill="%s"/>' % (_pt(tip), _pt(right), light))
    out.append('<circle cx="64" cy="64" r="4" fill="#ffffff" stroke="#263238" '
               'stroke-width="1.5"/>')
    for letter, (x, y), colour in (("N", (64, 14), "#000000"), ("E", (117, 72), "#000000"),
                                   ("S", (64, 127), "#000000"), ("W", (11, 72), "#d50000")):
        d, _ = textpath.text_path(letter, "heros-bold", 22, x, y, "middle")
        out.append('<path d="%s" fill="%s"/>' % (d, colour))
    return "".join(out)


VIOLET = "#3b1d63"
VIOLET_LIGHT = "#55308a"
ROBE_STRIPE = "#ff4a1c"


def _polyline(points):
    return "M" + "L".join(_pt(p) for p in points)


@drawing
def statue(raised):
    """The Statue of Liberty in dark violet with an orange-red striped robe.

    raised False: the torch arm leans to the left; True: it points straight up.
    The robe's stripes lie half a period further on in the raised pose."""
    out = []
    # pedestal
    out.append('<path d="M34 196H94L90 182H38Z" fill="%s"/>' % VIOLET_LIGHT)
    out.append('<path d="M40 182H88L86 176H42Z" fill="%s"/>' % VIOLET)
    # the robe, falling from the shoulders and widening to the feet
    robe = "M50 70C46 96 40 140 38 176H90C88 140 82 96 78 70C70 66 58 66 50 70Z"
    out.append('<clipPath id="robeClip"><path d="%s"/></clipPath>' % robe)
    out.append('<path d="%s" fill="%s"/>' % (robe, VIOLET))
    # folds of the robe, falling from the left shoulder towards the right foot
    shift = 4.5 if raised else 0.0
    stripes = []
    for k in range(-3, 9):
        x0 = 36 + k * 9 + shift
        stripes.append('<path d="M%g 66C%g 100 %g 140 %g 180" stroke="%s" stroke-width="3" '
                       'fill="none"/>' % (x0 + 12, x0 + 8, x0 + 2, x0 - 4, ROBE_STRIPE))
    out.append('<g clip-path="url(#robeClip)">%s</g>' % "".join(stripes))
    # the toga drape over the left shoulder
    out.append('<path d="M50 70C60 80 70 92 80 104L82 96C74 84 66 74 58 68Z" fill="%s"/>'
               % VIOLET_LIGHT)
    # the tablet held in the left arm, and the arm itself
    out.append('<path d="M78 88L96 84L100 118L82 122Z" fill="%s"/>' % VIOLET_LIGHT)
    out.append('<path d="M80 92L94 89" stroke="%s" stroke-width="1.6"/>' % ROBE_STRIPE)
    out.append('<path d="M76 74C82 84 84 96 82 108" stroke="%s" stroke-width="8" fill="none" '
               'stroke-linecap="round"/>' % VIOLET)
    # head and crown of seven rays
    out.append('<circle cx="64" cy="56" r="9" fill="%s"/>' % VIOLET)
    out.append('<path d="M56 62H72L70 72H58Z" fill="%s"/>' % VIOLET)   # neck
    for k in range(7):
        a = math.radians(-72 + k * 24)
        bx, by = 64 + 8 * math.sin(a), 50 - 6 * math.cos(a)
        tx, ty = 64 + 20 * math.sin(a), 50 - 17 * math.cos(a)
        nx, ny = 2.2 * math.cos(a), 2.2 * math.sin(a)
        out.append('<path d="M%s L%s L%sZ" fill="%s"/>'
                   % (_pt((bx - nx, by - ny)), _pt((tx, ty)), _pt((bx + nx, by + ny)), VIOLET))
    out.append('<path d="M55 51C58 47 70 47 73 51" stroke="%s" stroke-width="2.4" fill="none"/>'
               % VIOLET_LIGHT)
    # the torch arm, from the right shoulder
    sx, sy = 52, 72
    angle = 0.0 if raised else -26.0
    out.append('<g transform="rotate(%g %g %g)">' % (angle, sx, sy)
               + '<path d="M%g %g L%g %g" stroke="%s" stroke-width="8.5" '
                 'stroke-linecap="round"/>' % (sx, sy, sx, sy - 42, VIOLET)
               + '<path d="M%g %g H%g L%g %g H%g Z" fill="%s"/>'
               % (sx - 3, sy - 44, sx + 3, sx + 5.5, sy - 54, sx - 5.5, VIOLET)
               + '<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="#ff8f00"/>'
               % (sx - 6, sy - 55, sx - 8, sy - 62, sx - 2, sy - 66, sx, sy - 74,
                  sx + 3, sy - 66, sx + 8, sy - 62, sx + 6, sy - 55)
               + '<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="#ffd54f"/>'
               % (sx - 3, sy - 55, sx - 4, sy - 60, sx - 1, sy - 62, sx, sy - 67,
                  sx + 2, sy - 62, sx + 4, sy - 60, sx + 3, sy - 55)
               + "</g>")
    return "".join(out)


@drawing
def us_flag(phase):
    """A waving flag of the United States on a dark pole; phase moves the folds."""
    length, height = 190.0, 100.0
    wave, amp = 120.0, 9.0

    def warp(u, v):
        a = amp * (0.25 + 0.75 * u / length)
        return (u, v + a * math.sin(2 * math.pi * u / wave + phase) - a * math.sin(phase) * 0.25)

    def band(v0, v1, u0=0.0, u1=length, steps=48):
        top = [warp(u0 + (u1 - u0) * i / steps, v0) for i in range(steps + 1)]
        bottom = [warp(u0 + (u1 - u0) * i / steps, v1) for i in range(steps, -1, -1)]
        return _polyline(top + bottom) + "Z"

    out = []
    stripe = height / 13.0
    out.append('<path d="%s" fill="#ffffff"/>' % band(0, height))
    for k in range(0, 13, 2):
        out.append('<path d="%s" fill="#c62833"/>' % band(k * stripe, (k + 1) * stripe))
    cw, ch = length * 0.4, stripe * 7
    out.append('<path d="%s" fill="#2d3a8c"/>' % band(0, ch, 0, cw, 20))
    star = []
    for j in range(5):
        a = math.radians(-90 + j * 144)
        star.append((math.cos(a), math.sin(a)))
    for row in range(9):
        n = 6 if row % 2 == 0 else 5
        for i in range(n):
            u = cw * (i * 2 + 1 + (row % 2)) / 12.0
            v = ch * (row + 1) / 10.0
            x, y = warp(u, v)
            out.append('<path d="%sZ" fill="#ffffff"/>'
                       % _polyline([(x + 2.2 * px, y + 2.2 * py) for px, py in star]))
    # light and shade across the folds
    stops = []
    for i in range(41):
        u = length * i / 40.0
        slope = math.cos(2 * math.pi * u / wave + phase) * (0.25 + 0.75 * u / length)
        if slope > 0:
            stops.append('<stop offset="%g" stop-color="#000000" stop-opacity="%.3f"/>'
                         % (i / 40.0, 0.28 * slope))
        else:
            stops.append('<stop offset="%g" stop-color="#ffffff" stop-opacity="%.3f"/>'
                         % (i / 40.0, -0.22 * slope))
    out.append('<linearGradient id="flagShade" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
               'x2="%g" y2="0">%s</linearGradient>' % (length, "".join(stops)))
    out.append('<path d="%s" fill="url(#flagShade)"/>' % band(0, height))
    flag = '<g transform="translate(8 14)">%s</g>' % "".join(out)
    pole = ('<rect x="0" y="4" width="8" height="210" rx="2" fill="#3e2f2a"/>'
            '<rect x="1.5" y="4" width="2" height="210" fill="#6d5a52"/>'
            '<circle cx="4" cy="4" r="6" fill="#b8860b"/>')
    return pole + flag


@drawing
def leaf(x, y, angle, length, width, fill, rib="#c5e1a5"):
    """A leaf with its stalk end at (x, y), pointing angle degrees from up."""
    h = width / 2.0
    return ('<g transform="translate(%g %g) rotate(%g)">'
            '<path d="M0 0C%g %g %g %g 0 %g C%g %g %g %g 0 0Z" fill="%s"/>'
            '<path d="M0 0V%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/></g>'
            % (x, y, angle, h * 1.3, -length * 0.25, h, -length * 0.75, -length,
               -h, -length * 0.75, -h * 1.3, -length * 0.25, fill, -length * 0.8, rib,
               max(1.0, width * 0.07)))


@drawing
def cauliflower():
    """A head of cauliflower: a dome of cream florets in a collar of green leaves."""
    out = ["<defs>"
           + _grad("cfFloret", [(0, "#fffdf4"), (0.6, "#f3e8c8"), (1, "#d8c594")], "radial",
                   cx="0.4", cy="0.35", r="0.65")
           + "</defs>"]
    # leaves behind the head, reaching up at both sides
    for a, c in ((-58, "#3f7a22"), (58, "#3f7a22"), (-30, "#4f8a2a"), (30, "#4f8a2a")):
        out.append(leaf(64, 118, a, 74, 40, c))
    # the curd: rows of florets forming a dome, the back rows first
    rows = ((34, (44, 64, 84), 15), (48, (30, 50, 70, 90, 100), 16),
            (64, (24, 42, 60, 78, 96, 106), 16), (78, (32, 52, 74, 94), 16))
    for y, xs, r in rows:
        for x in xs:
            out.append('<circle cx="%g" cy="%g" r="%g" fill="url(#cfFloret)"/>' % (x, y, r))
            out.append('<path d="M%g %g q3 -2 6 0" stroke="#e3d2a4" stroke-width="1.1" '
                       'fill="none"/>' % (x - 4, y + 3))
    # leaves in front, cupping the bottom of the head
    for a, c in ((-70, "#558b2f"), (70, "#558b2f"), (-42, "#689f38"), (42, "#689f38"),
                 (0, "#7cb342")):
        out.append(leaf(64, 122, a, 44, 26, c))
    return "".join(out)
