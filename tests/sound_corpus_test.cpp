// A user's clip folder as it may really be: files from every kind of writer,
// broken files, and things that are not files at all, each played by the
// program's own sound path.  Each must leave the handler at its right time,
// print nothing, sound as much as it holds, and let the next clip play.

#include "sound/playback.h"
#include "sound_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace soundtest;

namespace {

// Peak resident memory of this process so far, in MiB.
double peakMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A tone that fills the first seconds of a 16-bit stereo clip whose data
// chunk holds dataBytes; the rest is silence, written as a hole.
void writeHugeClip(const std::string& path, std::uint64_t dataBytes, double toneSeconds)
{
    Samples tone;
    for (std::size_t i = 0; i < framesOf(toneSeconds); ++i) {
        const auto v = static_cast<std::int16_t>(12000 * std::sin(0.12 * static_cast<double>(i)));
        tone.push_back(v);
        tone.push_back(v);
    }
    writeWav(path, {1, kChannels, kRate, 16}, pcm16(tone), static_cast<std::uint32_t>(dataBytes));
    fs::resize_file(path, 44 + dataBytes);
}

// Runs first, while the process is still small: its bound is then tight.
TEST(HugeClip, TwoHundredMegabytesAreCutByThePauseInLittleMemory)
{
    TempDir dir;
    const std::string clip = dir.file("fruit3.wav");
    writeHugeClip(clip, 200u << 20, 3.0);

    DiskOutput output(dir);
    SleepPause pause;
    const double before = peakMiB();
    double held;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        // A word screen without Wait before Play and with the pause.
        held = timed([&] { sound::playbackSequence(control, clip, {false, true}, pause); });
    }
    EXPECT_LT(peakMiB() - before, 100) << "peak resident memory grew by that many MiB";
    EXPECT_GE(held, 1.0);
    EXPECT_LE(held, 1.6);
    const Span span = soundingSpan(output.finish());
    EXPECT_GE(span.seconds(), 0.7);
    EXPECT_LE(span.seconds(), 1.3);
}

struct Entry {
    std::string name;
    bool plays;
    double seconds;
};

// The corpus, written by the script that also seeds the fuzzer.
std::vector<Entry> makeCorpus(const TempDir& dir)
{
    const std::string command =
        std::string("python3 '") + ESL_CLIP_CORPUS_SCRIPT + "' '" + dir.path().string() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    std::vector<Entry> entries;
    std::ifstream manifest(dir.file("manifest.tsv"));
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        Entry e;
        std::string expect;
        std::getline(fields, e.name, '\t');
        std::getline(fields, expect, '\t');
        fields >> e.seconds;
        e.plays = expect == "plays";
        entries.push_back(e);
    }
    return entries;
}

TEST(ClipCorpus, EveryFileFailsSilentlyOrPlaysWholeAndTheNextClipPlays)
{
    TempDir corpus, work;
    const std::vector<Entry> entries = makeCorpus(corpus);
    ASSERT_GT(entries.size(), 50u) << "the corpus script failed";
    const Samples marker = ramp(0.1);
    writeOutputClip(work.file("marker.wav"), marker);
    const double before = peakMiB();

    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        DiskOutput output(work);
        SleepPause pause;
        double held;
        std::string printed;
        {
            sound::MMControl control(output.audio());
            setUp(control);
            ::testing::internal::CaptureStdout();
            ::testing::internal::CaptureStderr();
            held = timed([&] { sound::playbackSequence(control, corpus.file(e.name), {true, false}, pause); });
            sound::playbackSequence(control, work.file("marker.wav"), {true, false}, pause);
            printed = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
        }
        EXPECT_EQ(printed, "");

        const Samples out = output.finish();
        const Span all = soundingSpan(out);
        ASSERT_GE(all.frames, marker.size() / kChannels) << "the next clip did not play";
        const std::size_t markerAt = all.first + all.frames - marker.size() / kChannels;
        EXPECT_TRUE(sameFrames(marker, slice(out, markerAt, marker.size() / kChannels)))
            << "the next clip is not heard as it is";
        const Span span = soundingSpan(Samples(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(markerAt * kChannels)), 300);
        if (e.plays) {
            EXPECT_GE(held, e.seconds - 0.05);
            EXPECT_LE(held, e.seconds + 0.5);
            EXPECT_NEAR(span.seconds(), e.seconds, 0.03);
        } else {
            EXPECT_LT(held, 0.25) << "a file that cannot play held the handler";
            EXPECT_EQ(span.frames, 0u) << "a file that cannot play sounded";
        }
    }
    EXPECT_LT(peakMiB() - before, 100) << "peak resident memory grew by that many MiB";
}

// The output rests while nothing plays, and the next clip wakes it.
TEST(RestingOutput, ClosesWhenIdleAndPlaysTheNextClipWhole)
{
    TempDir dir;
    const Samples clip = ramp(0.3);
    writeOutputClip(dir.file("animal2.wav"), clip);
    DiskOutput output(dir, std::chrono::milliseconds(200));
    ASSERT_TRUE(output.audio().hasOutput());
    EXPECT_TRUE(output.audio().running());
    sleepSeconds(0.6);
    EXPECT_FALSE(output.audio().running());
    const auto resting = output.written();
    sleepSeconds(0.2);
    EXPECT_EQ(output.written(), resting) << "a resting output still writes";

    SleepPause pause;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        // Held until the last buffer is handed over, one buffer before its end.
        EXPECT_GE(timed([&] { sound::playbackSequence(control, dir.file("animal2.wav"), {true, false}, pause); }),
                  0.3 - secondsOf(sound::SdlAudio::kBufferFrames) - 0.01);
        EXPECT_TRUE(output.audio().running());
        sleepSeconds(0.6);
        EXPECT_FALSE(output.audio().running());
    }
    EXPECT_TRUE(sameFrames(clip, soundingFrames(output.finish())));
}

} // namespace
