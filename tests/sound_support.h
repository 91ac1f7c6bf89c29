#pragma once

// Helpers for the tests of the real sound output: clips written at run
// time, SDL's disk driver as the output, and reading back what it wrote.

#include "app/real_platform.h"
#include "sound/mm_control.h"
#include "sound/pause.h"
#include "sound/sdl_audio.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace soundtest {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>; // interleaved

inline constexpr int kRate = sound::SdlAudio::kRate;
inline constexpr int kChannels = sound::SdlAudio::kChannels;

inline std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
inline double secondsOf(std::size_t frames) { return static_cast<double>(frames) / kRate; }

// A directory of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "esl-sound-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// --- writing clips --------------------------------------------------------

inline std::string pcm16(const Samples& samples)
{
    std::string out;
    for (std::int16_t s : samples)
        putLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

// A clip already in the output's format, so that what the output holds can
// be compared with it sample for sample.
inline void writeOutputClip(const std::string& path, const Samples& samples)
{
    writeWav(path, {1, kChannels, kRate, 16}, pcm16(samples));
}

// A stereo clip in the output's format whose frames all differ from one
// another and from silence: any frame lost, repeated or out of place shows.
inline Samples ramp(double seconds)
{
    Samples out;
    const std::size_t frames = framesOf(seconds);
    for (std::size_t i = 0; i < frames; ++i) {
        out.push_back(static_cast<std::int16_t>(1 + i % 30000));
        out.push_back(static_cast<std::int16_t>(-1 - static_cast<int>(i / 30000)));
    }
    return out;
}

// A constant level on each channel.
inline Samples level(double seconds, std::int16_t left, std::int16_t right)
{
    Samples out;
    for (std::size_t i = 0; i < framesOf(seconds); ++i) {
        out.push_back(left);
        out.push_back(right);
    }
    return out;
}

inline Samples slice(const Samples& samples, std::size_t firstFrame, std::size_t frames)
{
    const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(firstFrame * kChannels);
    return Samples(begin, begin + static_cast<std::ptrdiff_t>(frames * kChannels));
}

inline Samples concat(Samples a, const Samples& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Frames of the output whose left channel holds this clip's level.
inline std::size_t framesAt(const Samples& out, std::int16_t level)
{
    std::size_t n = 0;
    for (std::size_t f = 0; f < out.size() / kChannels; ++f)
        n += out[f * kChannels] == level;
    return n;
}

// --- the output -----------------------------------------------------------

// A waited "Play" returns once the clip's last frames are handed to the
// output, which may be up to one buffer before they are heard: a handler
// that waits for a clip may return this much sooner than its length.
inline constexpr double kOneBufferSeconds = double(sound::SdlAudio::kBufferFrames) / kRate;

// An SdlAudio whose output goes, through SDL's disk driver, to a file of
// raw frames in the output's format.  The driver writes one buffer per
// period, so what the file holds is what was played, in about real time.
// The output rests after restAfter without sound; when it wakes, the driver
// starts the file anew, so by default it does not rest within a test.
class DiskOutput {
public:
    explicit DiskOutput(const TempDir& dir, std::chrono::milliseconds restAfter = std::chrono::hours(1))
        : file_(dir.file("output.raw"))
    {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        // The driver sleeps a whole number of milliseconds per buffer and by
        // default rounds the period down, running ahead of the clock; rounded
        // up it stays just behind.
        const int period = (sound::SdlAudio::kBufferFrames * 1000 + kRate - 1) / kRate;
        ::setenv("SDL_DISKAUDIODELAY", std::to_string(period).c_str(), 1);
        audio_.emplace(restAfter);
    }

    sound::SdlAudio& audio() { return *audio_; }

    // Bytes the driver has written so far.
    std::uintmax_t written() const
    {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file_, error);
        return error ? 0 : size;
    }

    // Closes the output and gives every sample it was handed.
    Samples finish()
    {
        audio_.reset();
        std::ifstream in(file_, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Samples out(bytes.size() / sizeof(std::int16_t));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
        return out;
    }

private:
    std::string file_;
    std::optional<sound::SdlAudio> audio_;
};

inline bool silent(const Samples& out, std::size_t frame, int threshold)
{
    for (int c = 0; c < kChannels; ++c)
        if (std::abs(out[frame * kChannels + static_cast<std::size_t>(c)]) > threshold)
            return false;
    return true;
}

// From the first to the last frame louder than threshold.
struct Span {
    std::size_t first = 0;
    std::size_t frames = 0;
    double seconds() const { return secondsOf(frames); }
};

inline Span soundingSpan(const Samples& out, int threshold = 0)
{
    const std::size_t total = out.size() / kChannels;
    std::size_t first = 0;
    while (first < total && silent(out, first, threshold))
        ++first;
    if (first == total)
        return {};
    std::size_t last = total - 1;
    while (silent(out, last, threshold))
        --last;
    return {first, last - first + 1};
}

// Every frame that is not silence, in order, gaps dropped.
inline Samples soundingFrames(const Samples& out)
{
    Samples heard;
    for (std::size_t f = 0; f < out.size() / kChannels; ++f)
        if (!silent(out, f, 0))
            heard.insert(heard.end(), out.begin() + static_cast<std::ptrdiff_t>(f * kChannels),
                         out.begin() + static_cast<std::ptrdiff_t>((f + 1) * kChannels));
    return heard;
}

// Sample for sample, telling the first difference.
inline ::testing::AssertionResult sameFrames(const Samples& expected, const Samples& actual)
{
    const std::size_t n = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i)
        if (expected[i] != actual[i])
            return ::testing::AssertionFailure()
                   << "frame " << i / kChannels << " channel " << i % kChannels << ": expected "
                   << expected[i] << ", got " << actual[i];
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "expected " << expected.size() / kChannels
                                             << " frames, got " << actual.size() / kChannels;
    return ::testing::AssertionSuccess();
}

// --- the control ----------------------------------------------------------

// The set-up a screen gives its control when it loads.
inline void setUp(sound::MMControl& control)
{
    control.setNotify(false);
    control.setWait(true);
    control.setShareable(false);
    control.setDeviceType("WaveAudio");
}

// The program's own pause: it holds the calling thread for real.
using app::SleepPause;

// Seconds of wall time that f takes.
template <typename F> double timed(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

} // namespace soundtest
