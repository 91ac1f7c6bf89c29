#!/usr/bin/python3
"""Makes every picture of esl-vocabulary under assets/, and a contact sheet.

Run through ./generate, which installs the Noto artwork first.  Usage:
    gen.py [--only SUBSTRING ...] [--preview FILE]
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402,F401

import contact  # noqa: E402
import credits  # noqa: E402
import drawings as dr  # noqa: E402
import icon  # noqa: E402
import noto  # noqa: E402
import picture as P  # noqa: E402
import textpath  # noqa: E402
from picture import place  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# Every output: (file under assets/, (width, height), bits per pixel,
# displayed size or None, maker).  A maker returns an RGB or P image.
OUTPUTS = []


def output(path, size, depth=8, display=None):
    def register(fn):
        OUTPUTS.append((path, size, depth, display, fn))
        return fn
    return register


def scene_picture(path, size, scene, depth=8):
    """A glyph code or a scene maker, centred on teal."""
    def make():
        if isinstance(scene, str):
            body = place(scene, 0, 0, 128, rotate=TURNED.get(scene, 0))
        else:
            body = scene()
        return P.fit(body, size, area=(-60, -60, 248, 248))
    OUTPUTS.append((path, size, depth, None, make))


# Glyphs drawn along a diagonal that lie better in a wide bitmap when turned.
TURNED = {"1f40a": 48, "1f952": 28, "1f34c": -55}


# ---------------------------------------------------------------- main menu

@output("menu/fruits.bmp", (109, 97))
def menu_fruits():
    body = (place("1f347", 4, 0, 86)            # grapes, back left
            + place("1f350", 98, -6, 92, rotate=12)   # pear, back right
            + place("1f352", -18, 58, 82, rotate=-8)  # cherries, front left
            + place("1f34b", 112, 70, 84, rotate=-10)  # lemon, front right
            + place("1f34a", 42, 58, 100))       # orange, in front
    return P.fit(body, (109, 97), area=(-40, -40, 280, 240), margin=1)


@output("menu/animals.bmp", (103, 100))
def menu_animals():
    body = (place("1f402", 0, 46, 128, flip=True)          # bull
            + dr.twig(4, 34, 124, 26, 5)
            + place("1f426", 26, -42, 76))                # bird on the twig
    return P.fit(body, (103, 100), area=(-40, -60, 220, 240), margin=1)


@output("menu/vegetables.bmp", (110, 59), display=(110, 99))
def menu_vegetables():
    body = (place("1f9fa", 70, 0, 110, rotate=-18)      # basket, tipped over
            + place("1f33d", 20, 10, 84, rotate=-60)     # corn
            + place("1f346", -20, 50, 80, rotate=-20)    # eggplant
            + place("1f966", 40, 40, 78)                 # broccoli
            + place("1f955", -10, 90, 70, rotate=10)     # carrot
            + place("1f345", 60, 88, 56))                # tomato
    return P.fit(body, (110, 59), area=(-60, -60, 300, 260), display=(110, 99), margin=1)


@output("menu/clothing.bmp", (79, 71), display=(95, 95))
def menu_clothing():
    body = place("1f456", 62, 20, 120) + place("1f455", 0, 0, 120)
    return P.fit(body, (79, 71), area=(-20, -20, 220, 180), display=(95, 95), margin=2)


@output("menu/alphabet.bmp", (121, 106), display=(95, 95))
def menu_alphabet():
    return P.fit(dr.toy_block(100), (121, 106), area=(-10, -10, 120, 120),
                 display=(95, 95), margin=3)


@output("menu/transportation.bmp", (120, 120), display=(95, 95))
def menu_transportation():
    board = place("1f68c", 2, -14, 96) + place("1f697", 10, 42, 80)
    body = dr.road_sign(board, 100, 112, 40)
    return P.fit(body, (120, 120), area=(-20, -20, 140, 190), display=(95, 95), margin=2)


@output("menu/numbers.bmp", (110, 98), display=(95, 95))
def menu_numbers():
    colours = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5",
               "#8e24aa", "#d81b60", "#00897b", "#3949ab"]
    body = place("1f646", 24, 30, 92) + dr.digits_ring(70, 82, 64, 34, colours)
    return P.fit(body, (110, 98), area=(-20, -20, 180, 180), display=(95, 95), margin=2)


@output("menu/bathroom.bmp", (102, 103), depth=24, display=(95, 95))
def menu_bathroom():
    body = (dr.tiles(0, 0, 160, 110, 16, "#e1f5fe", "#b3d7e6")
            + '<rect x="0" y="104" width="160" height="4" fill="#90a4ae"/>'
            + dr.tiles(0, 108, 160, 52, 13, "#eceff1", "#90a4ae", alt="#b0bec5")
            + place("1fa9e", 110, 14, 44)                # mirror
            + place("1f6c1", 2, 58, 98)                  # bathtub
            + place("1f6bd", 98, 72, 66))                # toilet
    return P.fill(body, (102, 103), (0, 0, 160, 160), display=(95, 95))


@output("menu/family.bmp", (112, 82), display=(95, 95))
def menu_family():
    body = (place("1f468", 0, 0, 74) + place("1f469", 84, 0, 74)
            + place("1f467", 74, 46, 58) + place("1f466", 26, 44, 60)
            + dr.label_text("Family", "chorus", 58, 79, 130, "#ffffff", "#4a148c", 7))
    return P.fit(body, (112, 82), area=(-20, -20, 180, 160), display=(95, 95), margin=2)


@output("menu/kitchen.bmp", (134, 102), display=(95, 95))
def menu_kitchen():
    body = (dr.tiles(0, 0, 160, 100, 14, "#fff8e1", "#d7ccc8")
            # a cupboard on the wall and the counter with its doors
            + '<rect x="92" y="4" width="64" height="40" rx="2" fill="#a1887f"/>'
            + '<rect x="96" y="8" width="27" height="32" fill="#bcaaa4"/>'
            + '<rect x="125" y="8" width="27" height="32" fill="#bcaaa4"/>'
            + '<rect x="0" y="96" width="160" height="8" fill="#6d4c41"/>'
            + '<rect x="0" y="104" width="160" height="56" fill="#8d6e63"/>'
            + "".join('<rect x="%g" y="110" width="34" height="44" rx="2" fill="#a1887f"/>'
                      '<rect x="%g" y="126" width="3" height="12" rx="1.5" fill="#eeeeee"/>'
                      % (6 + 38 * i, 34 + 38 * i) for i in range(4))
            + place("1f374", 8, 40, 60)                  # fork and knife
            + place("1fad6", 46, 30, 72)                 # teapot
            + place("1f373", 104, 46, 56))               # frying pan
    return P.fill(body, (134, 102), (0, 0, 160, 160), display=(95, 95))


# ---------------------------------------------------------------- fruits

for _name, _code, _size in (
        ("apple", "1f34e", (83, 88)),
        ("banana", "1f34c", (105, 70)),
        ("blueberry", "1fad0", (85, 84)),
        ("cherry", "1f352", (45, 64)),
        ("grape", "1f347", (83, 84)),
        ("lemon", "1f34b", (89, 75)),
        ("orange", "1f34a", (115, 99)),
        ("pear", "1f350", (60, 100)),
        ("pineapple", "1f34d", (42, 86)),
        ("strawberry", "1f353", (88, 87)),
        ("watermelon", "1f349", (80, 63))):
    scene_picture("fruits/%s.bmp" % _name, _size, _code)


# ---------------------------------------------------------------- animals

for _name, _code, _size, _depth in (
        ("alligator", "1f40a", (113, 56), 8),
        ("ant", "1f41c", (89, 61), 8),
        ("bear", "1f43b", (96, 70), 8),
        ("bird", "1f426", (85, 73), 8),
        ("bull", "1f402", (87, 84), 8),
        ("butterfly", "1f98b", (95, 82), 8),
        ("camel", "1f42b", (90, 73), 8),
        ("cat", "1f408", (86, 70), 8),
        ("chicken", "1f413", (80, 120), 8),
        ("cow", "1f404", (114, 96), 24),
        ("crab", "1f980", (97, 76), 8),
        ("deer", "1f98c", (77, 93), 8),
        ("dog", "1f415", (108, 86), 8),
        ("dolphin", "1f42c", (110, 79), 8)):
    scene_picture("animals1/%s.bmp" % _name, _size, _code, _depth)

for _name, _code, _size, _depth in (
        ("duck", "1f986", (69, 69), 8),
        ("elephant", "1f418", (100, 91), 8),
        ("fish", "1f41f", (79, 66), 8),
        ("frog", "1f438", (84, 63), 8),
        ("giraffe", "1f992", (71, 109), 8),
        ("horse", "1f40e", (99, 93), 8),
        ("lion", "1f981", (111, 110), 24),
        ("lobster", "1f99e", (59, 68), 8),
        ("mouse", "1f401", (87, 109), 8),
        ("mosquito", "1f99f", (92, 92), 8),
        ("owl", "1f989", (119, 115), 24),
        ("pig", "1f416", (84, 76), 8),
        ("rabbit", "1f407", (76, 77), 8),
        ("scorpion", "1f982", (111, 62), 8),
        ("sheep", "1f411", (69, 72), 8),
        ("snail", "1f40c", (77, 58), 8),
        ("snake", "1f40d", (71, 63), 8),
        ("tiger", "1f405", (94, 77), 8),
        ("kangaroo", "1f998", (97, 98), 8),
        ("zebra", "1f993", (98, 83), 8)):
    scene_picture("animals2/%s.bmp" % _name, _size, _code, _depth)


# ---------------------------------------------------------------- vegetables

def _pumpkin():
    # the jack-o'-lantern without its carved face
    return place(noto.Glyph("1f383").drop(range(4, 13)), 0, 0, 128)


def _celery():
    return '<g transform="rotate(-28 64 64)">%s</g>' % dr.celery()


def _mushrooms():
    return (place("1f344-200d-1f7eb", 34, 0, 96)
            + place("1f344-200d-1f7eb", 0, 36, 82, flip=True))


for _name, _scene, _size in (
        ("cucumber", "1f952", (127, 57)),
        ("tomato", "1f345", (80, 55)),
        ("cabbage", dr.cabbage, (89, 72)),
        ("carrot", "1f955", (79, 79)),
        ("eggplant", "1f346", (86, 72)),
        ("broccoli", "1f966", (67, 72)),
        ("pumpkin", _pumpkin, (64, 48)),
        ("corn", "1f33d", (71, 76)),
        ("cauliflower", dr.cauliflower, (64, 68)),
        ("celery", _celery, (79, 76)),
        ("avocado", "1f951", (56, 69)),
        ("green_onion", dr.green_onion, (52, 72)),
        ("mushrooms", _mushrooms, (64, 71)),
        ("onion", "1f9c5", (79, 76)),
        ("garlic", "1f9c4", (71, 76))):
    scene_picture("vegetables/%s.bmp" % _name, _size, _scene)


# ---------------------------------------------------------------- alphabet examples

EXAMPLE = (108, 105)


def example(name, body, bg=P.WHITE, margin=4):
    """A letter example on its ground; body is a glyph code or a scene maker."""
    def make():
        scene = place(body, 0, 0, 128) if isinstance(body, str) else body()
        return P.to_palette(P.fit(scene, EXAMPLE, area=(-40, -40, 208, 208), bg=bg,
                                  margin=margin), keep=(bg,))
    OUTPUTS.append(("alphabet/%s.bmp" % name, EXAMPLE, 8, None, make))


def example_filled(name, body, area):
    """A letter example whose scene rectangle area fills the whole bitmap."""
    OUTPUTS.append(("alphabet/%s.bmp" % name, EXAMPLE, 8, None,
                    lambda: P.fill(body(), EXAMPLE, area)))


def _cake():
    return place("1f382", 0, 0, 128) + place("1f370", 60, 58, 76)


def _fox():
    g = noto.Glyph("1f98a").recolour({"#ff6011": "#8e9398", "#ff9411": "#d0834c",
                                      "#575a5b": "#3f4142"})
    return place(g, 0, 0, 128)


def _girl():
    body = noto.Glyph("1f9cd-200d-2640").keep([0, 1, 2, 3, 7, 9, 10])
    body.recolour({"#583ee2": "#e53935", "#4b0fce": "#b71c1c"})   # a red sweater
    legs = ('<path d="M57 88V112M71 88V112" stroke="#ffca26" stroke-width="6" '
            'stroke-linecap="round"/>')
    skirt = ('<path d="M52 64H76L84 94C72 98 56 98 44 94Z" fill="#1e4fa3"/>'
             '<path d="M58 66L54 95M64 66V96M70 66L74 95" stroke="#163b7a" '
             'stroke-width="1.4"/>')
    sleeves = ('<path d="M51 66H77" stroke="#b71c1c" stroke-width="3"/>'
               '<path d="M48 44L45.6 74M80 44L82.4 74" stroke="#e53935" stroke-width="7.5" '
               'stroke-linecap="round"/>'
               '<path d="M45.8 73L45.5 76M82.2 73L82.5 76" stroke="#b71c1c" '
               'stroke-width="7.5"/>')
    els = body.elements
    return (legs + els[0] + skirt + "".join(els[1:]) + sleeves
            + place("1f467", 42, -6, 46))


def _king():
    return place("1f60a", 14, 34, 100) + place("1f451", 20, -8, 88)


def _orange():
    half = noto.Glyph("1f34b-200d-1f7e9").recolour(
        {"#6ea517": "#f57c00", "#f0f4c3": "#fff3e0", "#b0e244": "#ffa726"})
    return place("1f34a", 0, 0, 110) + place(half, 62, 54, 80)


def _sunset():
    # the glyph's picture without its rounded corners fills the bitmap
    return place("1f305", 0, 0, 128)


for _name, _body in (
        ("apple", "1f34e"),
        ("baby", "1f476"),
        ("cake", _cake),
        ("dog", "1f415"),
        ("eagle", "1f985"),
        ("fox", _fox),
        ("girl", _girl),
        ("hat", dr.cowboy_hat),
        ("ice_cream", "1f366"),
        ("jar", "1fad9"),
        ("king", _king),
        ("lamp", "1fa94"),
        ("mother", "1f469-200d-1f37c"),
        ("newspaper", "1f4f0"),
        ("orange", _orange),
        ("paint", dr.paint_cans),
        ("quail", dr.quail),
        ("radio", "1f4fb"),
        ("sunset", None),
        ("television", "1f4fa"),
        ("unicorn", "1f984"),
        ("violin", "1f3bb"),
        ("west", dr.compass_rose),
        ("x_ray", None),
        ("yoyo", "1fa80"),
        ("zebra", "1f993")):
    if _name == "sunset":
        # cropped inside the tile's rounded corners, the picture fills the bitmap
        example_filled(_name, _sunset, (12, 12, 104, 104 * 105 / 108.0))
    elif _name == "x_ray":
        example(_name, "1fa7b", bg=(255, 192, 203), margin=6)
    else:
        example(_name, _body)


# ---------------------------------------------------------------- numerals and letters

TEXT_SS = 8   # supersampling of rendered type


def type_mask(text, size, face, em, baseline, max_width):
    """Coverage mask (L) of text centred on the bitmap, its baseline at baseline."""
    from PIL import ImageDraw, ImageFont
    w, h = size
    while True:
        font = ImageFont.truetype(textpath.font_path(face), int(round(em * TEXT_SS)))
        x0, _, x1, _ = font.getbbox(text, anchor="ls")
        if (x1 - x0) <= max_width * TEXT_SS:
            break
        em *= 0.97
    big = Image.new("L", (w * TEXT_SS, h * TEXT_SS), 0)
    d = ImageDraw.Draw(big)
    d.text(((w * TEXT_SS - (x1 + x0)) / 2.0, baseline * TEXT_SS), text, fill=255,
           font=font, anchor="ls")
    return big.reduce(TEXT_SS)


NUMERAL_FACE = "schola-bold"


def numeral(n):
    width = {1: 40, 2: 73, 3: 102}[len(str(n))]
    mask = type_mask(str(n), (width, 56), NUMERAL_FACE, 54, 47, width - 6)
    return P.grey_ramp(mask)


for _n in list(range(0, 21)) + list(range(30, 101, 10)):
    OUTPUTS.append(("numbers/numeral_%d.bmp" % _n, ({1: 40, 2: 73, 3: 102}[len(str(_n))], 56),
                    8, None, (lambda n=_n: numeral(n))))

LETTER_FACE = "schola"


def letter_card(ch):
    mask = type_mask(ch.upper() + ch, (108, 73), LETTER_FACE, 54, 51, 100)
    return P.grey_ramp(mask)


for _c in "abcdefghijklmnopqrstuvwxyz":
    OUTPUTS.append(("alphabet/letter_%s.bmp" % _c, (108, 73), 8, None,
                    (lambda c=_c: letter_card(c))))


# ---------------------------------------------------------------- welcome

def _shared_box(bodies, area):
    boxes = [P.content_box(b, area) for b in bodies]
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    return (x0, y0, x1 - x0, y1 - y0)


STATUE_AREA = (-40, -20, 208, 240)
FLAG_AREA = (-20, -20, 240, 260)


def welcome_frame(i, frames, area, display, margin):
    """Frame i of a pair, both cropped to the box that holds the two."""
    bodies = frames()
    return P.to_palette(P.fit(bodies[i], (75, 75), area=area, display=display, bg=P.WHITE,
                              margin=margin, box=_shared_box(bodies, area)),
                        keep=(P.WHITE,))


def _statues():
    return (dr.statue(False), dr.statue(True))


def _flags():
    return (dr.us_flag(0.0), dr.us_flag(math.pi))


# The statue is shown stretched to 251 x 203 pixels, the flag to 59 x 59.
for _i in (0, 1):
    OUTPUTS.append(("welcome/statue%d.bmp" % (_i + 1), (75, 75), 8, (251, 203),
                    (lambda i=_i: welcome_frame(i, _statues, STATUE_AREA, (251, 203), 3))))
for _i in (0, 1):
    OUTPUTS.append(("welcome/flag%d.bmp" % (_i + 1), (75, 75), 8, None,
                    (lambda i=_i: welcome_frame(i, _flags, FLAG_AREA, None, 2))))


# ---------------------------------------------------------------- driver

def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", nargs="*", default=None,
                    help="make only outputs whose path contains one of these")
    ap.add_argument("--preview", default=None,
                    help="write a contact sheet of the outputs made to this file "
                         "instead of the full one")
    args = ap.parse_args()

    made = []
    rows = []
    for path, size, depth, display, fn in OUTPUTS:
        if args.only is not None and not any(s in path for s in args.only):
            continue
        noto.used.clear()
        textpath.used.clear()
        dr.used.clear()
        img = fn()
        rows.append((path, set(noto.used), set(textpath.used), bool(dr.used)))
        if img.size != size:
            raise SystemExit("%s: made %s, expected %s" % (path, img.size, size))
        full = os.path.join(ASSETS, path)
        P.save_bmp(img, full, depth)
        contact.check_bmp(full, size, depth)
        made.append((path, size, depth, display))
        print("%-28s %3d x %-3d %2d-bit" % (path, size[0], size[1], depth))

    if args.only is None or any(s in "icon/" for s in args.only):
        folder = os.path.join(ASSETS, "icon")
        os.makedirs(folder, exist_ok=True)
        images = [icon.image(32), icon.image(16)]
        icon.write_ico(images, os.path.join(folder, "esl-vocabulary.ico"))
        for im in images:
            name = "icon/esl-vocabulary-%d.png" % im.size[0]
            icon.write_png(im, os.path.join(ASSETS, name))
            made.append((name, im.size, 4, None))
            rows.append((name, set(), set(), True))
        rows.append(("icon/esl-vocabulary.ico", set(), set(), True))
        contact.check_ico(os.path.join(folder, "esl-vocabulary.ico"))
        print("icon/esl-vocabulary.ico       32 x 32 and 16 x 16, 4-bit")

    if args.only is None:
        credits.write(os.path.join(ASSETS, "LICENSES.md"), noto.package_version(), rows)

    sheet = args.preview or os.path.join(HERE, "contact-sheet.png")
    if args.only is None or args.preview:
        contact.sheet(ASSETS, made, sheet)


if __name__ == "__main__":
    main()
