// Which files the real output plays: every encoding SDL's WAV loader reads,
// and files it cannot use, which must fail without a sound and leave the
// control ready for the next clip.

#include "sound/playback.h"
#include "sound_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>

using namespace soundtest;

namespace {

constexpr double kSeconds = 0.4;
constexpr double kAmplitude = 0.5;
constexpr double kLeftHz = 441;
constexpr double kRightHz = 882; // stereo clips only; mono ones sound kLeftHz on both

// A sine per channel, interleaved, in [-1, 1].
std::vector<double> tone(int rate, int channels)
{
    std::vector<double> out;
    const auto frames = static_cast<std::size_t>(std::lround(kSeconds * rate));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double hz = c == 0 ? kLeftHz : kRightHz;
            out.push_back(kAmplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        }
    return out;
}

bool haveSox() { return std::system("command -v sox >/dev/null 2>&1") == 0; }

// Converts a 16-bit PCM file with sox; the arguments give the encoding.
// No dither (-D) and a fixed seed (-R): the clip is the same at every run.
bool sox(const std::string& from, const std::string& encoding, const std::string& to)
{
    const std::string command = "sox -q -R -D '" + from + "' " + encoding + " '" + to + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

struct Encoding {
    const char* name;
    int rate;
    int channels;
    int bits;             // integer PCM written here; 0: made by sox from 16-bit PCM
    const char* soxArgs;  // the encoding, when made by sox
};

// Writes the tone in the given encoding; false if it could not be made.
bool makeClip(const Encoding& e, const TempDir& dir, const std::string& path)
{
    const std::vector<double> values = tone(e.rate, e.channels);
    if (e.bits) {
        writeWav(path, {1, e.channels, e.rate, e.bits}, pcm(values, e.bits));
        return true;
    }
    const std::string source = dir.file("source.wav");
    writeWav(source, {1, e.channels, e.rate, 16}, pcm(values, 16));
    return sox(source, e.soxArgs, path);
}

// Crossings of +-a quarter of the amplitude per second: the tone's
// frequency, deaf to the small noise of 8-bit and ADPCM coding.
double frequency(const Samples& out, Span span, int channel)
{
    const int high = static_cast<int>(kAmplitude * 32767 / 4);
    int state = 0, crossings = 0;
    for (std::size_t f = span.first; f < span.first + span.frames; ++f) {
        const int s = out[f * kChannels + static_cast<std::size_t>(channel)];
        const int now = s > high ? 1 : s < -high ? -1 : state;
        if (state != 0 && now != state)
            ++crossings;
        state = now;
    }
    return crossings / 2.0 / span.seconds();
}

// Root mean square: the tone's level (a peak would also count the faint
// images that resampling leaves above the tone).
double rms(const Samples& out, Span span, int channel)
{
    double sum = 0;
    for (std::size_t f = span.first; f < span.first + span.frames; ++f) {
        const double s = out[f * kChannels + static_cast<std::size_t>(channel)];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(span.frames));
}

void PrintTo(const Encoding& e, std::ostream* os) { *os << e.name; }

class EveryEncoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(EveryEncoding, PlaysAtItsLengthPitchAndLevel)
{
    const Encoding& e = GetParam();
    if (!e.bits) {
        ASSERT_TRUE(haveSox()) << "sox makes this clip (tools/packages.txt)";
    }
    TempDir dir;
    const std::string path = dir.file("veg2.wav");
    ASSERT_TRUE(makeClip(e, dir, path));

    DiskOutput output(dir);
    SleepPause pause;
    double held;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        held = timed([&] { sound::playbackSequence(control, path, {true, false}, pause); });
    }
    EXPECT_GE(held, kSeconds - 0.05);

    const Samples out = output.finish();
    const Span span = soundingSpan(out, 300);
    EXPECT_NEAR(span.seconds(), kSeconds, 0.02);
    if (span.frames < framesOf(kSeconds / 2))
        return;
    for (int channel = 0; channel < kChannels; ++channel) {
        SCOPED_TRACE(channel == 0 ? "left" : "right");
        const double hz = e.channels == 2 && channel == 1 ? kRightHz : kLeftHz;
        EXPECT_NEAR(frequency(out, span, channel), hz, hz * 0.03);
        const double expected = kAmplitude * 32767 / std::numbers::sqrt2;
        EXPECT_NEAR(rms(out, span, channel), expected, expected * 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wav, EveryEncoding,
    ::testing::Values(Encoding{"Unsigned8BitMono11025", 11025, 1, 8, ""},
                      Encoding{"Pcm16BitMono22050", 22050, 1, 16, ""},
                      Encoding{"Pcm16BitStereo44100", 44100, 2, 16, ""},
                      Encoding{"Pcm16BitMono8000", 8000, 1, 16, ""},
                      Encoding{"Pcm24BitMono48000", 48000, 1, 24, ""},
                      Encoding{"Pcm32BitStereo22050", 22050, 2, 32, ""},
                      Encoding{"Pcm24BitExtensibleStereo32000", 32000, 2, 0, "-e signed-integer -b 24"},
                      Encoding{"Float32Mono16000", 16000, 1, 0, "-e floating-point -b 32"},
                      Encoding{"Float32Stereo44100", 44100, 2, 0, "-e floating-point -b 32"},
                      Encoding{"ImaAdpcmMono22050", 22050, 1, 0, "-e ima-adpcm"},
                      Encoding{"ImaAdpcmStereo11025", 11025, 2, 0, "-e ima-adpcm"},
                      Encoding{"MsAdpcmMono22050", 22050, 1, 0, "-e ms-adpcm"},
                      Encoding{"MsAdpcmStereo44100", 44100, 2, 0, "-e ms-adpcm"},
                      Encoding{"ALawMono8000", 8000, 1, 0, "-e a-law"},
                      Encoding{"MuLawStereo8000", 8000, 2, 0, "-e u-law"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be played.  Each is opened on a fresh output through a
// waited play (which must not hold the caller), then a good clip must play
// and be all that sounds.
struct BadFile {
    const char* name;
    std::function<bool(const std::string& path, const TempDir& dir)> make; // false: could not
};

const Samples kGood = ramp(0.2);

const BadFile kBadFiles[] = {
    {"Missing", [](const std::string&, const TempDir&) { return true; }},
    {"Empty",
     [](const std::string& path, const TempDir&) {
         std::ofstream{path};
         return true;
     }},
    {"RandomBytes",
     [](const std::string& path, const TempDir&) {
         std::mt19937 random(7);
         std::string bytes;
         for (int i = 0; i < 8192; ++i)
             bytes += static_cast<char>(random() & 0xff);
         std::ofstream(path, std::ios::binary) << bytes;
         return true;
     }},
    {"Text",
     [](const std::string& path, const TempDir&) {
         std::ofstream(path) << "Click on the images to hear the pronunciation for the words.\n";
         return true;
     }},
    {"HeaderOnly",
     [](const std::string& path, const TempDir&) {
         writeWav(path, {1, 1, 22050, 16}, "");
         return true;
     }},
    {"ZeroChannels",
     [](const std::string& path, const TempDir&) {
         writeWav(path, {1, 0, 22050, 16}, pcm16(ramp(0.2)));
         return true;
     }},
    {"Float64",
     [](const std::string& path, const TempDir& dir) {
         const std::string source = dir.file("source.wav");
         writeOutputClip(source, ramp(0.2));
         return haveSox() && sox(source, "-e floating-point -b 64", path);
     }},
    {"DirectoryNamedLikeAClip",
     [](const std::string& path, const TempDir&) { return fs::create_directory(path); }},
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class UnplayableFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnplayableFile, FailsSilentlyAndTheNextClipPlays)
{
    TempDir dir;
    const std::string bad = dir.file("fruit7.wav");
    ASSERT_TRUE(GetParam().make(bad, dir)) << "could not make the file";
    writeOutputClip(dir.file("fruit8.wav"), kGood);

    DiskOutput output(dir);
    SleepPause pause;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        EXPECT_LT(timed([&] { sound::playbackSequence(control, bad, {true, false}, pause); }), 0.25);
        sound::playbackSequence(control, dir.file("fruit8.wav"), {true, false}, pause);
    }
    EXPECT_TRUE(sameFrames(kGood, soundingFrames(output.finish())));
}

INSTANTIATE_TEST_SUITE_P(Wav, UnplayableFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
