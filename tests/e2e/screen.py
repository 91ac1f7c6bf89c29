"""Answers questions about a screenshot (binary PPM, maxval 255).
  screen.py FILE pixel X Y            -> R G B
  screen.py FILE extent X0 Y0 X1 Y1 R G B
      -> the box (left top right bottom) of the pixels in the rectangle that
         are not the colour R G B, or "none"
  screen.py FILE diff OTHER [X0 Y0 X1 Y1]
      -> the box (left top right bottom) of the pixels that differ between
         the two screenshots of one size, in the rectangle (else the whole
         screen), or "none"
"""
import sys


def read(path):
    raw = open(path, "rb").read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        if raw[pos:pos + 1] == b"#":
            while raw[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not raw[pos:pos + 1].isspace():
            pos += 1
        fields.append(raw[start:pos])
    assert fields[0] == b"P6" and int(fields[3]) == 255, fields
    return int(fields[1]), int(fields[2]), raw[pos + 1:]


width, height, pixels = read(sys.argv[1])


def at(x, y):
    i = (y * width + x) * 3
    return tuple(pixels[i:i + 3])


if sys.argv[2] == "pixel":
    print(*at(int(sys.argv[3]), int(sys.argv[4])))
elif sys.argv[2] == "extent":
    x0, y0, x1, y1, r, g, b = map(int, sys.argv[3:10])
    box = None
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if at(x, y) != (r, g, b):
                box = (x, y, x, y) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    print(*box) if box else print("none")
elif sys.argv[2] == "diff":
    other_width, other_height, other = read(sys.argv[3])
    assert (other_width, other_height) == (width, height)
    x0, y0, x1, y1 = map(int, sys.argv[4:8]) if len(sys.argv) > 4 else (0, 0, width - 1, height - 1)
    box = None
    for y in range(y0, y1 + 1):
        row = y * width * 3
        if pixels[row + x0 * 3:row + (x1 + 1) * 3] == other[row + x0 * 3:row + (x1 + 1) * 3]:
            continue
        for x in range(x0, x1 + 1):
            i = row + x * 3
            if pixels[i:i + 3] != other[i:i + 3]:
                box = (x, y, x, y) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    print(*box) if box else print("none")
else:
    print("size", width, height)
