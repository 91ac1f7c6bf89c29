#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace sound {

// One WAV file read as it plays, converted piece by piece to a fixed output
// format (signed 16-bit, native order, interleaved).  Memory stays a few
// tens of kilobytes whatever the file's length, rate or channels: only
// compressed (ADPCM) files are decoded whole when opened, and only when
// they are small.
//
// What is accepted, as the writers found in the wild leave their files:
// the RIFF size is ignored (streaming writers leave 0 or 0xFFFFFFFF); a
// data size of 0 or 0xFFFFFFFF with bytes after it means "to the end of the
// file"; a data chunk cut short plays the whole frames it holds; an
// incomplete last frame is dropped; anything after the data chunk is not
// read.  Refused: anything but a regular file, a rate below 1 kHz or above
// 384 kHz (no word is heard at such rates), more than 8 channels, and any
// encoding other than integer PCM of 8 to 32 bits, 32-bit float, A-law,
// mu-law, IMA ADPCM and Microsoft ADPCM (also inside an extensible format).
class WaveStream {
public:
    static constexpr int kMinRate = 1000;
    static constexpr int kMaxRate = 384000;
    static constexpr int kMaxChannels = 8;
    // Largest compressed file decoded whole (4 times this as 16-bit).
    static constexpr std::size_t kMaxCompressedBytes = 4u << 20;

    // The file, ready to play from its start; null when it cannot be
    // played (missing, unreadable, not a WAV file, refused, no frames).
    // Never blocks on a FIFO or a device and never throws.
    static std::unique_ptr<WaveStream> open(const std::string& path, int rate, int channels) noexcept;

    ~WaveStream();
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;

    // Up to frames output frames into out; fewer only at the end of the
    // clip (or when the file can no longer be read).  Never throws.
    std::size_t read(std::int16_t* out, std::size_t frames) noexcept;
    // Back to the clip's first frame.
    void rewind() noexcept;

    // The clip's frames in the file's own rate.
    std::uint64_t sourceFrames() const;

    struct Source; // where the raw frames come from

private:
    WaveStream() = default;

    std::unique_ptr<Source> source_;
    _SDL_AudioStream* converter_ = nullptr;
    std::vector<std::uint8_t> scratch_; // raw frames on their way to the converter
    int outChannels_ = 0;
    int outRate_ = 0;
    std::uint64_t pulled_ = 0;    // source frames handed to the converter
    std::uint64_t delivered_ = 0; // output frames given out
    std::uint64_t target_ = 0;    // output frames the clip lasts, once its end is read
    std::uint64_t silence_ = 0;   // source frames of silence after the end
    bool ending_ = false;
};

} // namespace sound
