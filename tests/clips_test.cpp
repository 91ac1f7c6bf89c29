// The shipped clip set in clips/: a file for every clip name the screens can
// ask for, in the format the clips are made in, at one loudness, and each
// one heard whole through the program's own sound path.

#include "clips/clip_set.h"
#include "sound/mm_control.h"
#include "sound/playback.h"
#include "sound/sdl_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kClipsDir = ESL_CLIPS_DIR;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A RIFF/WAVE file's format and its samples, read chunk by chunk.
struct Wav {
    bool ok = false;
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // 16-bit files only
};

Wav readWav(const fs::path& path)
{
    const std::string bytes = readFile(path);
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return wav;
        if (id == "fmt " && size >= 16) {
            wav.tag = static_cast<std::uint16_t>(le(bytes, body, 2));
            wav.channels = static_cast<int>(le(bytes, body + 2, 2));
            wav.rate = static_cast<int>(le(bytes, body + 4, 4));
            wav.bits = static_cast<int>(le(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(le(bytes, body + 2 * i, 2));
            wav.ok = true;
        }
        at = body + size + (size & 1);
    }
    return wav;
}

double dbfs(double level) { return 20 * std::log10(level / 32768.0); }

TEST(ClipSet, NamesEveryClipTheScreensAskForWithTheWordBeneathItsPicture)
{
    std::map<std::string, std::string> set;
    for (const clips::Clip& clip : clips::clipSet())
        EXPECT_TRUE(set.emplace(clip.fileName(), clip.text).second) << clip.fileName() << " twice";

    // 10 categories, 11 fruits, 14 + 20 animals, 15 vegetables, 29 numbers,
    // 26 letters and 26 example words, and the intro clip.
    EXPECT_EQ(set.size(), 152u);
    const std::map<std::string, std::string> known{
        {"class0.wav", "Fruits"},    {"class4.wav", "Alphabet"},   {"class9.wav", "Kitchen"},
        {"fruit10.wav", "Watermelon"}, {"animal0.wav", "Alligator"}, {"animal13.wav", "Dolphin"},
        {"anima20.wav", "Duck"},     {"anima27.wav", "Lobster"},   {"anima218.wav", "Kangaroo"},
        {"veg4.wav", "Eggplant"},    {"veg5.wav", "Broccoli"},     {"veg14.wav", "Garlic"},
        {"numb0.wav", "one"},        {"numb9.wav", "zero"},        {"numb11.wav", "twenty"},
        {"numb19.wav", "one hundred"}, {"numb20.wav", "eleven"},   {"numb28.wav", "nineteen"},
        {"alph0.wav", "A"},          {"alph16.wav", "Q"},          {"alph25.wav", "Z"},
        {"alp16.wav", "Quail"},      {"alp24.wav", "Yoyo"},        {"moz21.wav", ""},
    };
    for (const auto& [file, text] : known) {
        ASSERT_TRUE(set.contains(file)) << file;
        EXPECT_EQ(set[file], text) << file;
    }
    // The empty letter card asks for alp.wav, which must not sound.
    EXPECT_FALSE(set.contains("alp.wav"));
}

TEST(ClipSet, ClipsFolderHoldsEveryClipInTheClipFormatAndNothingElse)
{
    std::set<std::string> expected;
    for (const clips::Clip& clip : clips::clipSet())
        expected.insert(clip.fileName());
    std::set<std::string> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(kClipsDir))
        if (entry.path().extension() == ".wav")
            present.insert(entry.path().filename().string());
    EXPECT_EQ(present, expected);
    EXPECT_FALSE(fs::exists(kClipsDir / "alp.wav"));

    for (const std::string& name : expected) {
        const Wav wav = readWav(kClipsDir / name);
        ASSERT_TRUE(wav.ok) << name << " is no 16-bit WAV file";
        EXPECT_EQ(wav.tag, 1) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.rate, 22050) << name;
        EXPECT_EQ(wav.bits, 16) << name;
    }
}

TEST(ClipSet, SpokenClipsAreWordsAtOneLoudnessAndTheIntroLastsAboutFifteenSeconds)
{
    for (const clips::Clip& clip : clips::clipSet()) {
        const Wav wav = readWav(kClipsDir / clip.fileName());
        ASSERT_TRUE(wav.ok && !wav.samples.empty()) << clip.fileName();
        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        if (clip.text.empty()) {
            EXPECT_NEAR(seconds, 15, 1) << clip.fileName();
            continue;
        }
        // Levelled without the silence put around the word: brought to
        // -20 dBFS RMS, or less where the peak would pass -1 dBFS.
        ASSERT_GT(wav.samples.size(), 441u + 1103u) << clip.fileName();
        double sum = 0;
        int peak = 0;
        for (std::size_t i = 441; i < wav.samples.size() - 1103; ++i) {
            sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
            peak = std::max(peak, std::abs(int{wav.samples[i]}));
        }
        const double rms = dbfs(std::sqrt(sum / static_cast<double>(wav.samples.size() - 441 - 1103)));
        EXPECT_LE(dbfs(peak), -0.9) << clip.fileName();
        EXPECT_LT(rms, -19.9) << clip.fileName();
        EXPECT_TRUE(rms > -20.1 || dbfs(peak) > -1.1) << clip.fileName() << ": " << rms << " dBFS RMS, peak "
                                                      << dbfs(peak) << " dBFS";
        EXPECT_GT(rms, -24) << clip.fileName() << " far quieter than the others";
        // A word: neither a click nor a sentence; starting with its own
        // 20 ms of silence.
        EXPECT_GT(seconds, 0.25) << clip.fileName();
        EXPECT_LT(seconds, 1.6) << clip.fileName();
        // The Fruits screen and the letter card close their clip after the
        // 1000 ms pause: their words must be over by then.
        const std::string prefix = clip.prefix;
        if (prefix == "\\fruit" || prefix == "\\alp") {
            EXPECT_LT(seconds, 0.95) << clip.fileName() << " would be cut off";
        }
        for (std::size_t i = 0; i < 441; ++i)
            ASSERT_EQ(wav.samples[i], 0) << clip.fileName() << " sample " << i;
    }
}

// Every clip, played by the program's multimedia control on the real SDL2
// output as the menu plays a category (Wait before "Play", no pause), is
// decoded and handed to the output whole.  SDL's disk driver writes the
// output to a file, here as fast as it can.
TEST(ClipSet, EveryClipPlaysWholeThroughTheProgramsSoundPath)
{
    const fs::path dir = fs::temp_directory_path() / ("esl-clips-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path output = dir / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);

    struct NoPause : sound::Pause {
        void hold(int) override {}
    } noPause;
    {
        sound::SdlAudio audio;
        ASSERT_TRUE(audio.hasOutput());
        sound::MMControl control(audio);
        control.setNotify(false);
        control.setWait(true);
        control.setShareable(false);
        control.setDeviceType("WaveAudio");

        const std::size_t frameBytes = sound::SdlAudio::kChannels * sizeof(std::int16_t);
        for (const clips::Clip& clip : clips::clipSet()) {
            const Wav wav = readWav(kClipsDir / clip.fileName());
            ASSERT_TRUE(wav.ok) << clip.fileName();
            const std::uintmax_t before = fs::file_size(output);
            sound::playbackSequence(control, sound::clipPath(kClipsDir.string(), clip.prefix, clip.index),
                                    {.waitBeforePlay = true, .pause = false}, noPause);
            const std::uintmax_t after = fs::file_size(output);
            // The waited "Play" returns once the last frame is handed over;
            // the file may lag by the writer's buffer.
            const std::uintmax_t clipBytes = wav.samples.size() * frameBytes;
            EXPECT_GE(after - before + 16384, clipBytes) << clip.fileName() << " was not heard whole";
        }
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

} // namespace
