#!/usr/bin/env python3
"""Writes a corpus of WAV files, good, odd and broken, into a folder.

    make_clip_corpus.py FOLDER [--regular-only]

Each file is listed in FOLDER/manifest.tsv as: name, what the player must
do with it ("plays" or "refused"), and for the files that play, the seconds
they sound.  With --regular-only only regular files are written (no FIFO,
folder, symlink or unreadable file), as a fuzzer's seed corpus wants.
Encodings this script does not write itself are made with sox.
"""

import math
import os
import random
import shutil
import stat
import struct
import subprocess
import sys

SECONDS = 0.25
AMPLITUDE = 0.5
HZ = 441.0

PCM, MS_ADPCM, FLOAT, ALAW, MULAW, IMA_ADPCM, GSM, EXTENSIBLE = 1, 2, 3, 6, 7, 0x11, 0x31, 0xFFFE
SUBTYPE_TAIL = bytes([0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71])


def tone(rate, channels, seconds=SECONDS):
    frames = round(seconds * rate)
    return [AMPLITUDE * math.sin(2 * math.pi * HZ * (c + 1) * i / rate)
            for i in range(frames) for c in range(channels)]


def pcm(values, bits):
    out = bytearray()
    for v in values:
        v = max(-1.0, min(1.0, v))
        if bits == 8:
            out.append(round(128 + v * 127))
        else:
            full = (1 << (bits - 1)) - 1
            out += int(round(v * full)).to_bytes(bits // 8, "little", signed=True)
    return bytes(out)


def floats(values):
    return b"".join(struct.pack("<f", v) for v in values)


def chunk(name, body, pad=True):
    out = name + struct.pack("<I", len(body)) + body
    if pad and len(body) % 2:
        out += b"\0"
    return out


def fmt_body(tag, channels, rate, bits, block_align=None, extra=b""):
    block_align = (channels * ((bits + 7) // 8)) & 0xFFFF if block_align is None else block_align
    body = struct.pack("<HHIIHH", tag, channels, rate, (rate * block_align) & 0xFFFFFFFF, block_align, bits)
    return body + extra


def extensible_body(subtype, channels, rate, bits, tail=SUBTYPE_TAIL):
    extra = struct.pack("<HHI", 22, bits, 0) + struct.pack("<I", subtype) + tail
    return fmt_body(EXTENSIBLE, channels, rate, bits, extra=extra)


def riff(chunks, riff_size=None):
    body = b"WAVE" + b"".join(chunks)
    size = len(body) if riff_size is None else riff_size
    return b"RIFF" + struct.pack("<I", size) + body


def wav(tag, channels, rate, bits, data, riff_size=None, data_size=None, before=(), after=b""):
    data_chunk = b"data" + struct.pack("<I", len(data) if data_size is None else data_size) + data
    return riff([chunk(b"fmt ", fmt_body(tag, channels, rate, bits)), *before, data_chunk], riff_size) + after


def pcm16_wav(rate=22050, channels=1, seconds=SECONDS, **kw):
    return wav(PCM, channels, rate, 16, pcm(tone(rate, channels, seconds), 16), **kw)


class Corpus:
    def __init__(self, folder, regular_only):
        self.folder = folder
        self.regular_only = regular_only
        self.rows = []
        self.have_sox = shutil.which("sox") is not None

    def path(self, name):
        return os.path.join(self.folder, name)

    def add(self, name, expect, seconds, content):
        with open(self.path(name), "wb") as f:
            f.write(content)
        self.rows.append((name, expect, seconds))

    def special(self, name, expect, seconds, make):
        if not self.regular_only:
            make(self.path(name))
            self.rows.append((name, expect, seconds))

    def sox(self, name, expect, seconds, source, args):
        if not self.have_sox:
            return
        src = self.path("sox-source.tmp")
        with open(src, "wb") as f:
            f.write(source)
        subprocess.run(["sox", "-q", "-R", "-D", src] + args + [self.path(name)], check=True)
        os.remove(src)
        self.rows.append((name, expect, seconds))

    def write_manifest(self):
        with open(self.path("manifest.tsv"), "w") as f:
            for name, expect, seconds in self.rows:
                f.write(f"{name}\t{expect}\t{seconds}\n")


def make(folder, regular_only):
    os.makedirs(folder, exist_ok=True)
    c = Corpus(folder, regular_only)
    S = SECONDS
    rng = random.Random(15)

    # Encodings that play.
    c.add("pcm8-mono-11025.wav", "plays", S, wav(PCM, 1, 11025, 8, pcm(tone(11025, 1), 8)))
    c.add("pcm16-mono-22050.wav", "plays", S, pcm16_wav())
    c.add("pcm16-stereo-44100.wav", "plays", S, pcm16_wav(44100, 2))
    c.add("pcm16-mono-8000.wav", "plays", S, pcm16_wav(8000))
    c.add("pcm16-mono-1000.wav", "plays", S, pcm16_wav(1000))
    c.add("pcm16-mono-384000.wav", "plays", S, pcm16_wav(384000))
    c.add("pcm16-8ch-48000.wav", "plays", S, pcm16_wav(48000, 8))
    c.add("pcm24-mono-48000.wav", "plays", S, wav(PCM, 1, 48000, 24, pcm(tone(48000, 1), 24)))
    c.add("pcm32-stereo-22050.wav", "plays", S, wav(PCM, 2, 22050, 32, pcm(tone(22050, 2), 32)))
    c.add("pcm12-in-16-mono-22050.wav", "plays", S, wav(PCM, 1, 22050, 12, pcm(tone(22050, 1), 16)))
    c.add("float32-mono-16000.wav", "plays", S, wav(FLOAT, 1, 16000, 32, floats(tone(16000, 1))))
    spiky = tone(22050, 1)
    for i in range(0, len(spiky), 97):
        spiky[i] = [float("nan"), float("inf"), -float("inf"), 1e30][i % 4]
    c.add("float32-with-nan-and-inf.wav", "plays", S, wav(FLOAT, 1, 22050, 32, floats(spiky)))
    c.add("extensible-pcm24-stereo-32000.wav", "plays", S,
          riff([chunk(b"fmt ", extensible_body(PCM, 2, 32000, 24)), chunk(b"data", pcm(tone(32000, 2), 24))]))
    c.add("extensible-float32-mono-22050.wav", "plays", S,
          riff([chunk(b"fmt ", extensible_body(FLOAT, 1, 22050, 32)), chunk(b"data", floats(tone(22050, 1)))]))
    for name, args in [("ima-adpcm-mono-22050.wav", ["-e", "ima-adpcm"]),
                       ("ms-adpcm-stereo-44100.wav", ["-e", "ms-adpcm"]),
                       ("alaw-mono-8000.wav", ["-e", "a-law"]),
                       ("mulaw-stereo-8000.wav", ["-e", "u-law"])]:
        rate = 44100 if "44100" in name else 22050 if "22050" in name else 8000
        channels = 2 if "stereo" in name else 1
        c.sox(name, "plays", S, pcm16_wav(rate, channels), args)

    # What other writers leave: all play.
    data = pcm(tone(22050, 1), 16)
    c.add("riff-size-zero.wav", "plays", S, pcm16_wav(riff_size=0))
    c.add("riff-size-ffffffff.wav", "plays", S, pcm16_wav(riff_size=0xFFFFFFFF))
    c.add("riff-size-too-small.wav", "plays", S, pcm16_wav(riff_size=100))
    c.add("data-size-ffffffff.wav", "plays", S, pcm16_wav(data_size=0xFFFFFFFF))
    c.add("data-size-zero-placeholder.wav", "plays", S, pcm16_wav(data_size=0))
    c.add("odd-data-length.wav", "plays", S, wav(PCM, 1, 22050, 16, data + b"\x7f"))
    c.add("trailing-junk.wav", "plays", S,
          wav(PCM, 1, 22050, 16, data, after=chunk(b"LIST", b"INFOISFT" + bytes(40)) + bytes(rng.randrange(256) for _ in range(999))))
    c.add("chunks-before-data.wav", "plays", S,
          wav(PCM, 1, 22050, 16, data, before=(chunk(b"LIST", b"INFOICMT\x05\0\0\0abcde"), chunk(b"fact", struct.pack("<I", 5512)))))
    c.add("rf64-placeholder.wav", "plays", S, b"RF64" + pcm16_wav(data_size=0xFFFFFFFF)[4:])
    full = pcm(tone(22050, 1, 1.0), 16)
    c.add("cut-short.wav", "plays", S, wav(PCM, 1, 22050, 16, full[: len(data)], data_size=len(full)))

    # Files that cannot be played.
    c.add("empty.wav", "refused", 0, b"")
    c.add("text.wav", "refused", 0, b"Click on the images to hear the pronunciation for the words.\n")
    c.add("random-bytes.wav", "refused", 0, bytes(rng.randrange(256) for _ in range(8192)))
    c.add("riff-only.wav", "refused", 0, b"RIFF")
    c.add("header-cut-in-fmt.wav", "refused", 0, pcm16_wav()[:30])
    c.add("header-only.wav", "refused", 0, wav(PCM, 1, 22050, 16, b""))
    c.add("not-wave-form.wav", "refused", 0, pcm16_wav()[:8] + b"AVI " + pcm16_wav()[12:])
    c.add("no-data-chunk.wav", "refused", 0, riff([chunk(b"fmt ", fmt_body(PCM, 1, 22050, 16))]))
    c.add("data-before-fmt.wav", "refused", 0, riff([chunk(b"data", data, False)[:8], chunk(b"fmt ", fmt_body(PCM, 1, 22050, 16))]))
    c.add("fmt-too-short.wav", "refused", 0, riff([chunk(b"fmt ", fmt_body(PCM, 1, 22050, 16)[:8]), chunk(b"data", data)]))
    c.add("fmt-size-absurd.wav", "refused", 0,
          b"RIFF\0\0\0\0WAVEfmt " + struct.pack("<I", 0xFFFFFFF0) + fmt_body(PCM, 1, 22050, 16) + chunk(b"data", data))
    c.add("chunk-size-past-end.wav", "refused", 0,
          riff([b"LIST" + struct.pack("<I", 0x7FFFFFFF), chunk(b"fmt ", fmt_body(PCM, 1, 22050, 16)), chunk(b"data", data)]))
    c.add("rate-1hz.wav", "refused", 0, wav(PCM, 1, 1, 16, pcm(tone(22050, 1, 0.272), 16)))
    c.add("rate-100hz.wav", "refused", 0, wav(PCM, 1, 100, 16, bytes(1 << 20)))
    c.add("rate-999hz.wav", "refused", 0, pcm16_wav(999))
    c.add("rate-384001hz.wav", "refused", 0, pcm16_wav(384001, seconds=0.01))
    c.add("rate-zero.wav", "refused", 0, wav(PCM, 1, 0, 16, data))
    c.add("rate-4ghz.wav", "refused", 0, wav(PCM, 1, 0xFFFFFFFF, 16, data))
    c.add("zero-channels.wav", "refused", 0, wav(PCM, 0, 22050, 16, data))
    c.add("nine-channels.wav", "refused", 0, wav(PCM, 9, 22050, 16, pcm(tone(22050, 9), 16)))
    c.add("65535-channels.wav", "refused", 0, wav(PCM, 65535, 22050, 16, data))
    c.add("pcm-zero-bits.wav", "refused", 0, wav(PCM, 1, 22050, 0, data))
    c.add("pcm-64-bits.wav", "refused", 0, wav(PCM, 1, 22050, 64, data))
    c.add("float64.wav", "refused", 0, wav(FLOAT, 1, 22050, 64, b"".join(struct.pack("<d", v) for v in tone(22050, 1))))
    c.add("float16.wav", "refused", 0, wav(FLOAT, 1, 22050, 16, data))
    c.add("gsm-tag.wav", "refused", 0, wav(GSM, 1, 22050, 0, data))
    c.add("extensible-bad-guid.wav", "refused", 0,
          riff([chunk(b"fmt ", extensible_body(PCM, 1, 22050, 16, tail=bytes(12))), chunk(b"data", data)]))
    c.add("extensible-short.wav", "refused", 0,
          riff([chunk(b"fmt ", extensible_body(PCM, 1, 22050, 16)[:24]), chunk(b"data", data)]))
    c.add("ima-adpcm-block-align-zero.wav", "refused", 0,
          riff([chunk(b"fmt ", fmt_body(IMA_ADPCM, 1, 22050, 4, block_align=0, extra=struct.pack("<HH", 2, 1017))),
                chunk(b"data", bytes(4096))]))
    c.add("ms-adpcm-no-coefficients.wav", "refused", 0,
          riff([chunk(b"fmt ", fmt_body(MS_ADPCM, 1, 22050, 4, block_align=256)), chunk(b"data", bytes(4096))]))
    c.add("ima-adpcm-too-big.wav", "refused", 0,
          riff([chunk(b"fmt ", fmt_body(IMA_ADPCM, 1, 22050, 4, block_align=512, extra=struct.pack("<HH", 2, 1017))),
                chunk(b"data", bytes(5 << 20))]))

    # Not regular files.
    def loop(p):
        other = p + ".loop"
        os.symlink(os.path.basename(other), p)
        os.symlink(os.path.basename(p), other)

    def unreadable(p):
        with open(p, "wb") as f:
            f.write(pcm16_wav())
        os.chmod(p, 0)

    c.special("directory.wav", "refused", 0, os.mkdir)
    c.special("fifo.wav", "refused", 0, os.mkfifo)
    c.special("symlink-loop.wav", "refused", 0, loop)
    c.special("dangling-symlink.wav", "refused", 0, lambda p: os.symlink("no-such-file.wav", p))
    c.special("symlink-to-dev-zero.wav", "refused", 0, lambda p: os.symlink("/dev/zero", p))
    c.special("symlink-to-good.wav", "plays", S, lambda p: os.symlink("pcm16-mono-22050.wav", p))
    # Root reads it all the same: played then, refused for anyone else.
    c.special("unreadable.wav", "plays" if os.geteuid() == 0 else "refused", S if os.geteuid() == 0 else 0, unreadable)

    c.write_manifest()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    make(sys.argv[1], "--regular-only" in sys.argv[2:])
