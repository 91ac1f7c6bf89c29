"""Compares what the program played (SDL's disk driver: 22050 Hz, 2
channels, signed 16-bit) with one shipped clip: prints the seconds from the
first to the last sound in each, and their RMS levels in dBFS over that
span, as OUTPUT_SECONDS CLIP_SECONDS OUTPUT_DB CLIP_DB.
Arguments: SOUND.RAW CLIP.WAV [FROM], FROM a byte offset of SOUND.RAW
from which on to read (all of it when the file is shorter)."""
import math
import struct
import sys
import wave


def span(samples):
    loud = [i for i, s in enumerate(samples) if s]
    if not loud:
        return 0.0, -math.inf
    part = samples[loud[0]:loud[-1] + 1]
    rms = math.sqrt(sum(s * s for s in part) / len(part))
    return len(part) / 22050, 20 * math.log10(rms / 32768)


data = open(sys.argv[1], "rb").read()
start = int(sys.argv[3]) if len(sys.argv) > 3 else 0
if start <= len(data):
    data = data[start - start % 4:]
count = len(data) // 2
left = struct.unpack("<%dh" % count, data[: count * 2])[::2]
with wave.open(sys.argv[2], "rb") as w:
    frames = w.readframes(w.getnframes())
clip = struct.unpack("<%dh" % (len(frames) // 2), frames)
(out_s, out_db), (clip_s, clip_db) = span(left), span(clip)
print("%.3f %.3f %.2f %.2f" % (out_s, clip_s, out_db, clip_db))
