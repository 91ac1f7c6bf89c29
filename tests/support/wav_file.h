#pragma once

// Writing WAV files for the sound tests and benchmarks: no test framework
// needed.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

struct WavFormat {
    std::uint16_t tag; // 1: integer PCM
    int channels;
    int rate;
    int bits;
};

inline void putLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A RIFF/WAVE file with a plain "fmt " chunk.  dataSize, when given, is what
// the header claims (a file cut short claims more than it holds).
inline void writeWav(const std::string& path, WavFormat format, const std::string& data,
                     std::optional<std::uint32_t> dataSize = std::nullopt)
{
    const std::uint32_t claimed = dataSize.value_or(static_cast<std::uint32_t>(data.size()));
    const int blockAlign = format.channels * ((format.bits + 7) / 8);
    std::string out = "RIFF";
    putLe(out, 36 + claimed, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, format.tag, 2);
    putLe(out, static_cast<std::uint32_t>(format.channels), 2);
    putLe(out, static_cast<std::uint32_t>(format.rate), 4);
    putLe(out, static_cast<std::uint32_t>(format.rate * blockAlign), 4);
    putLe(out, static_cast<std::uint32_t>(blockAlign), 2);
    putLe(out, static_cast<std::uint32_t>(format.bits), 2);
    out += "data";
    putLe(out, claimed, 4);
    out += data;
    std::ofstream(path, std::ios::binary) << out;
}

// Interleaved values in [-1, 1] as integer PCM of 8 (unsigned), 16, 24 or
// 32 bits.
inline std::string pcm(const std::vector<double>& values, int bits)
{
    std::string out;
    for (double v : values) {
        const double clamped = std::fmax(-1.0, std::fmin(1.0, v));
        if (bits == 8) {
            putLe(out, static_cast<std::uint32_t>(std::lround(128 + clamped * 127)), 1);
        } else {
            const double full = std::ldexp(1.0, bits - 1) - 1;
            const auto value = static_cast<std::int32_t>(std::lround(clamped * full));
            putLe(out, static_cast<std::uint32_t>(value), bits / 8);
        }
    }
    return out;
}

} // namespace soundtest
