// Without a usable audio output the program behaves as if every clip were
// missing: nothing sounds, nothing holds the caller, nothing fails.

#include "sound/playback.h"
#include "sound_support.h"
#include "support/fake_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace soundtest;

namespace {

struct NoOutput {
    const char* name;
    const char* driver; // the disk driver is told to write where it cannot
};

void PrintTo(const NoOutput& n, std::ostream* os) { *os << n.name; }

class WithoutAnOutput : public ::testing::TestWithParam<NoOutput> {};

TEST_P(WithoutAnOutput, EverySequenceRunsThroughAtOnce)
{
    TempDir dir;
    writeOutputClip(dir.file("class0.wav"), level(2.0, 1000, 1000));
    ::setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", dir.file("no such folder/output.raw").c_str(), 1);

    std::vector<std::string> log;
    fake::VirtualClock clock;
    fake::VirtualPause pause(clock, log);
    {
        sound::SdlAudio audio;
        EXPECT_FALSE(audio.hasOutput());
        sound::MMControl menu(audio), welcome(audio);
        setUp(menu);
        setUp(welcome);
        const double held = timed([&] {
            welcome.setFileName(dir.file("class0.wav"));
            welcome.setCommand("Open");
            welcome.setCommand("Prev");
            welcome.setCommand("Play");
            for (const sound::PlaybackOptions options : {sound::PlaybackOptions{true, false},
                                                         sound::PlaybackOptions{true, true},
                                                         sound::PlaybackOptions{false, true}})
                sound::playbackSequence(menu, dir.file("class0.wav"), options, pause);
            auto player = audio.newDevice();
            player->open(dir.file("class0.wav"), true);
            player->prev(true);
            player->play(true);
            player->close(true);
            welcome.setCommand("Close");
        });
        EXPECT_LT(held, 0.5) << "a waited play held the caller with nothing to play on";
    }
    EXPECT_EQ(pause.holds, 2) << "the pauses still run";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sound, WithoutAnOutput,
                         ::testing::Values(NoOutput{"NoSuchDriver", "no-such-driver"},
                                           NoOutput{"DeviceWillNotOpen", "disk"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A control may be destroyed after the output (the end of the program
// closes everything at once): its player is then silent and harmless.
TEST(SoundOutputLifetime, APlayerOutlivingTheOutputIsSilent)
{
    TempDir dir;
    writeOutputClip(dir.file("moz21.wav"), level(2.0, 1000, 1000));
    std::unique_ptr<sound::WaveDevice> player;
    {
        DiskOutput output(dir);
        ASSERT_TRUE(output.audio().hasOutput());
        player = output.audio().newDevice();
        player->open(dir.file("moz21.wav"), true);
        player->play(false);
        sleepSeconds(0.1);
        output.finish(); // the output goes with the clip still playing
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_LT(timed([&] {
                  player->play(true);
                  player->prev(false);
                  player->open(dir.file("moz21.wav"), true);
                  player->play(true);
                  player->close(true);
              }),
              0.5);
    player.reset();
}

} // namespace
