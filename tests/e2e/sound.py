"""Reads what the program played (SDL's disk driver: 22050 Hz, 2 channels,
signed 16-bit) and prints, for each clip level heard, the seconds of it:
LEVEL SECONDS per line, in the order first heard.  Levels are the clips'
own (multiples of 1000); the odd sample of a softened edge between them is
not counted.
  sound.py FILE [FROM [COUNT]]
FROM, a byte offset, reads only what was written after it (all of it when
the file is shorter).  With COUNT it first waits, at most 10 s, until at
least COUNT clips have been heard and none has grown for 0.3 s, and ends
with a line "end BYTES": how far the file was read."""
import os
import struct
import sys
import time

RATE = 22050


def heard(path, start):
    try:
        data = open(path, "rb").read()
    except FileNotFoundError:
        data = b""
    end = len(data)
    data = data[start - start % 4:] if start <= len(data) else data
    count = len(data) // 2
    samples = struct.unpack("<%dh" % count, data[: count * 2])
    seconds = {}
    for left in samples[::2]:
        level = abs(left)
        if level and level % 1000 == 0:
            seconds[level] = seconds.get(level, 0) + 1
    return [(level, frames / RATE) for level, frames in seconds.items()], end


path = sys.argv[1]
start = int(sys.argv[2]) if len(sys.argv) > 2 else 0
if len(sys.argv) > 3:
    want = int(sys.argv[3])
    deadline = time.monotonic() + 10
    last, since = None, time.monotonic()
    while True:
        clips, end = heard(path, start)
        if clips != last:
            last, since = clips, time.monotonic()
        now = time.monotonic()
        if (len(clips) >= want and now - since >= 0.3) or now > deadline:
            break
        time.sleep(0.03)
    for level, seconds in clips:
        print(level, "%.3f" % seconds)
    print("end", end)
else:
    clips, _ = heard(path, start)
    for level, seconds in clips:
        print(level, "%.3f" % seconds)
