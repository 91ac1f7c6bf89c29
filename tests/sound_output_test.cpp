// The real output, headless: SDL's disk driver records what is played, in
// about real time, so timing and content can be checked together.

#include "sound/playback.h"
#include "sound_support.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {

// The playback options against clips longer and shorter than the pause.
struct TimingCase {
    const char* name;
    sound::PlaybackOptions options;
    double clipSeconds;
    double minSeconds, maxSeconds; // how long the sequence holds the caller
    bool whole;                    // the whole clip is heard; else about 1 s of its start
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class RealPlayback : public ::testing::TestWithParam<TimingCase> {};

TEST_P(RealPlayback, HoldsTheCallerAndSoundsTheClip)
{
    const TimingCase& c = GetParam();
    TempDir dir;
    const Samples clip = ramp(c.clipSeconds);
    writeOutputClip(dir.file("fruit1.wav"), clip);

    DiskOutput output(dir);
    ASSERT_TRUE(output.audio().hasOutput());
    SleepPause pause;
    double held;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        held = timed([&] { sound::playbackSequence(control, dir.file("fruit1.wav"), c.options, pause); });
        sleepSeconds(0.5); // a clip that "Close" failed to stop would sound on here
    }
    EXPECT_GE(held, c.minSeconds);
    EXPECT_LE(held, c.maxSeconds);

    const Samples out = output.finish();
    const Span span = soundingSpan(out);
    const Samples heard = slice(out, span.first, span.frames);
    if (c.whole) {
        EXPECT_TRUE(sameFrames(clip, heard));
    } else {
        // About the pause: the disk driver runs a little behind the clock,
        // more so on a busy machine.
        EXPECT_GE(span.seconds(), 0.7);
        EXPECT_LE(span.seconds(), 1.3);
        EXPECT_TRUE(sameFrames(slice(clip, 0, span.frames), heard)) << "not the clip's start";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, RealPlayback,
    ::testing::Values(TimingCase{"WaitedPlayOfALongClip", {true, false}, 3.0, 2.9, 4.5, true},
                      TimingCase{"WaitedPlayThenPause", {true, true}, 0.5, 1.45, 2.5, true},
                      TimingCase{"PauseCutsALongClip", {false, true}, 3.0, 1.0, 1.6, false},
                      TimingCase{"PauseHearsAShortClipWhole", {false, true}, 0.5, 1.0, 1.6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RealOutput, TwoSequencesOnOneClipPlayItTwiceFromItsStart)
{
    TempDir dir;
    const Samples clip = ramp(0.3);
    writeOutputClip(dir.file("animal4.wav"), clip);
    DiskOutput output(dir);
    SleepPause pause;
    {
        sound::MMControl control(output.audio());
        setUp(control);
        sound::playbackSequence(control, dir.file("animal4.wav"), {true, false}, pause);
        sound::playbackSequence(control, dir.file("animal4.wav"), {true, false}, pause);
    }
    EXPECT_TRUE(sameFrames(concat(clip, clip), soundingFrames(output.finish())));
}

TEST(RealOutput, PrevPutsAPlayingClipBackToItsStart)
{
    TempDir dir;
    const Samples clip = ramp(0.6);
    writeOutputClip(dir.file("clip.wav"), clip);
    DiskOutput output(dir);
    {
        auto player = output.audio().newDevice();
        player->open(dir.file("clip.wav"), false);
        player->play(false);
        sleepSeconds(0.3);
        player->prev(false);
        player->play(true);
        player->close(true);
    }
    const Samples heard = soundingFrames(output.finish());
    // Some of the start, then the whole clip from its first frame.
    ASSERT_GT(heard.size(), clip.size());
    const std::size_t before = (heard.size() - clip.size()) / kChannels;
    EXPECT_GE(secondsOf(before), 0.2);
    EXPECT_LE(secondsOf(before), 0.45);
    EXPECT_TRUE(sameFrames(concat(slice(clip, 0, before), clip), heard));
}

// The menu's and the welcome screen's controls share the one output; what
// sounds at once is added, and a sum too loud for 16 bits is clamped.
TEST(RealOutput, TwoPlayersSoundTogetherOnTheOneOutput)
{
    TempDir dir;
    const Samples first = level(1.0, 20000, -20000);
    const Samples second = level(0.4, 15000, -15000);
    writeOutputClip(dir.file("moz21.wav"), first);
    writeOutputClip(dir.file("class1.wav"), second);
    DiskOutput output(dir);
    {
        auto welcome = output.audio().newDevice();
        auto menu = output.audio().newDevice();
        welcome->open(dir.file("moz21.wav"), true);
        welcome->play(false);
        sleepSeconds(0.2);
        menu->open(dir.file("class1.wav"), false);
        EXPECT_GE(timed([&] { menu->play(true); }), 0.38);
        welcome->play(true); // already playing: returns at its end
        menu->close(true);
        welcome->close(true);
    }
    const Samples out = output.finish();

    std::size_t alone = 0, together = 0, other = 0;
    for (std::size_t f = 0; f < out.size() / kChannels; ++f) {
        const int left = out[f * kChannels], right = out[f * kChannels + 1];
        if (left == 20000 && right == -20000)
            ++alone;
        else if (left == 32767 && right == -32768)
            ++together;
        else if (left != 0 || right != 0)
            ++other;
    }
    EXPECT_EQ(together, framesOf(0.4)) << "the second clip, whole, over the first";
    EXPECT_EQ(alone + together, framesOf(1.0)) << "the first clip, whole";
    EXPECT_EQ(other, 0u);
}

} // namespace
