"""Writes a recorded clip set for the end-to-end tests.

Each clip is 22050 Hz mono 16-bit, a square wave whose level names the clip,
so the sound the program writes out tells which clip was played and for how
long.  Arguments: DIR NAME=LEVEL:SECONDS ...
"""
import struct
import sys
import wave

RATE = 22050


def write(path, level, seconds):
    frames = int(RATE * seconds)
    samples = [level if (i // 25) % 2 == 0 else -level for i in range(frames)]
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % frames, *samples))


def main():
    folder = sys.argv[1]
    for arg in sys.argv[2:]:
        name, spec = arg.split("=")
        level, seconds = spec.split(":")
        write(f"{folder}/{name}", int(level), float(seconds))


main()
