"""The program icon, drawn pixel by pixel in the 16 colours of the VGA palette:
ENGLISH (ENG in the small image) in black capitals above the flag of the
United States, on a yellow ground.  Written as an .ico holding both images and
as 4-bit PNG files."""

import struct

from PIL import Image

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, OLIVE, NAVY, GREY, RED, YELLOW, BLUE, WHITE = 0, 1, 3, 4, 8, 9, 11, 12, 15

# Capitals seven pixels high, for the 32 x 32 image.
TALL = {
    "E": ["###", "#..", "#..", "##.", "#..", "#..", "###"],
    "N": ["#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"],
    "G": [".##.", "#..#", "#...", "#.##", "#..#", "#..#", ".###"],
    "L": ["#..", "#..", "#..", "#..", "#..", "#..", "###"],
    "I": ["#", "#", "#", "#", "#", "#", "#"],
    "S": [".##", "#..", "#..", ".#.", "..#", "..#", "##."],
    "H": ["#.#", "#.#", "#.#", "###", "#.#", "#.#", "#.#"],
}
# Capitals five pixels high, for the 16 x 16 image.
SHORT = {
    "E": ["###", "#..", "##.", "#..", "###"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "G": [".##", "#..", "#.#", "#.#", ".##"],
}


def _word(px, word, font, x, y):
    for ch in word:
        rows = font[ch]
        for j, row in enumerate(rows):
            for i, c in enumerate(row):
                if c == "#":
                    px[x + i, y + j] = BLACK
        x += len(rows[0]) + 1


def _word_width(word, font):
    return sum(len(font[ch][0]) for ch in word) + len(word) - 1


def _flag(px, x, y, width, stripes, canton_w, canton_h, parity):
    """Stripes of one pixel, red first; a blue canton dotted with white stars."""
    for j in range(stripes):
        for i in range(width):
            px[x + i, y + j] = RED if j % 2 == 0 else WHITE
    for j in range(canton_h):
        for i in range(canton_w):
            star = (i + j) % 2 == parity and 0 < i < canton_w - 1 and 0 < j < canton_h - 1
            px[x + i, y + j] = WHITE if star else BLUE
    # a shadow below and to the right lifts the flag off the ground
    for i in range(1, width + 1):
        px[x + i, y + stripes] = OLIVE
    for j in range(1, stripes + 1):
        px[x + width, y + j] = OLIVE


def image(size):
    img = Image.new("P", (size, size), YELLOW)
    pal = []
    for c in VGA:
        pal += list(c)
    img.putpalette(pal)
    px = img.load()
    if size == 32:
        word, font, top = "ENGLISH", TALL, 3
        _word(px, word, font, (32 - _word_width(word, font)) // 2, top)
        _flag(px, 4, 14, 23, 13, 10, 7, 1)
    else:
        word, font, top = "ENG", SHORT, 1
        _word(px, word, font, (16 - _word_width(word, font) + 1) // 2, top)
        _flag(px, 2, 8, 12, 7, 6, 4, 0)
    return img


def _dib(img):
    """The image as a 4-bit icon DIB: header, palette, pixels, opaque mask."""
    w, h = img.size
    head = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in VGA)
    px = img.load()
    row_bytes = ((w * 4 + 31) // 32) * 4
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(w):
            v = px[x, y]
            if x % 2 == 0:
                row[x // 2] |= v << 4
            else:
                row[x // 2] |= v
        xor += row
    mask_bytes = ((w + 31) // 32) * 4
    mask = bytes(mask_bytes * h)
    return head + pal + bytes(xor) + mask


def write_ico(images, path):
    dibs = [_dib(im) for im in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, dib in zip(images, dibs):
        w, h = im.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 16, 0, 1, 4, len(dib), offset)
        offset += len(dib)
    with open(path, "wb") as f:
        f.write(out + b"".join(dibs))


def write_png(img, path):
    img.save(path, format="PNG", bits=4, optimize=False)
