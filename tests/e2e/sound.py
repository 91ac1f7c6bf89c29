"""Reads what the program played (SDL's disk driver: 22050 Hz, 2 channels,
signed 16-bit) and prints, for each clip level heard, the seconds of it:
LEVEL SECONDS per line, in the order first heard.  Levels are the clips'
own (multiples of 1000); the odd sample of a softened edge between them is
not counted."""
import struct
import sys

RATE = 22050

data = open(sys.argv[1], "rb").read()
count = len(data) // 2
samples = struct.unpack("<%dh" % count, data[: count * 2])
seconds = {}
for left in samples[::2]:
    level = abs(left)
    if level and level % 1000 == 0:
        seconds[level] = seconds.get(level, 0) + 1
for level, frames in seconds.items():
    print(level, "%.3f" % (frames / RATE))
