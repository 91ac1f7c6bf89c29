"""Trims and levels one spoken clip: reads a 22050 Hz mono 16-bit WAV and
writes it, as the same format, cut from 30 ms before the first to 80 ms
after the last 5 ms block louder than -45 dBFS (so that soft onsets stay),
brought to -20 dBFS RMS with its peak held under -1 dBFS, with 20 ms of
silence before and 50 ms after.  Arguments: IN OUT."""
import array
import math
import sys
import wave

RATE = 22050
BLOCK = RATE * 5 // 1000
THRESHOLD_DB = -45.0
BEFORE_S, AFTER_S = 0.030, 0.080
LEAD_S, TAIL_S = 0.020, 0.050
TARGET_RMS_DB = -20.0
PEAK_DB = -1.0
FULL = 32768.0


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def read(path):
    with wave.open(path, "rb") as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, 1, 2):
            sys.exit(f"{path}: not {RATE} Hz mono 16-bit")
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return [s / FULL for s in samples]


def loud_blocks(samples):
    loud = []
    for start in range(0, len(samples) - BLOCK + 1, BLOCK):
        block = samples[start:start + BLOCK]
        rms = math.sqrt(sum(s * s for s in block) / BLOCK)
        if db(rms) > THRESHOLD_DB:
            loud.append(start)
    return loud


def main():
    source, target = sys.argv[1:3]
    samples = read(source)
    loud = loud_blocks(samples)
    if not loud:
        sys.exit(f"{source}: no sound above {THRESHOLD_DB} dBFS")
    first = max(0, loud[0] - round(BEFORE_S * RATE))
    last = min(len(samples), loud[-1] + BLOCK + round(AFTER_S * RATE))
    kept = samples[first:last]

    rms = math.sqrt(sum(s * s for s in kept) / len(kept))
    peak = max(abs(s) for s in kept)
    gain = 10 ** (TARGET_RMS_DB / 20) / rms
    gain = min(gain, 10 ** (PEAK_DB / 20) / peak)

    out = [0.0] * round(LEAD_S * RATE) + [s * gain for s in kept] + [0.0] * round(TAIL_S * RATE)
    pcm = array.array("h", (max(-32768, min(32767, round(s * FULL))) for s in out))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


main()
