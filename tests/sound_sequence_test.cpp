// The multimedia control, the clip path and the playback sequence, on the
// recording player and its virtual clock.

#include "sound/clip_path.h"
#include "sound/mm_control.h"
#include "sound/playback.h"
#include "sound_support.h"
#include "support/fake_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

constexpr double kCategoryMs = 800; // class0.wav
const std::string kCategory = "/clips/class0.wav";

// A control set up as the menu's load does it, with one category clip and
// whatever clips a test adds.
class ControlOnFake : public ::testing::Test {
protected:
    ControlOnFake()
    {
        fake.sound.addClip("class0.wav", kCategoryMs);
        soundtest::setUp(control);
    }

    // Runs one sequence; gives its lines and its virtual duration.
    struct Run {
        Lines lines;
        double ms;
    };
    // Notes the number of lines and the virtual time before the sequence, so the Run holds only
    // what this sequence added. The clock is virtual, so tests can compare durations exactly.
    Run run(const std::string& path, sound::PlaybackOptions options,
            const std::function<void()>& afterPlay = {})
    {
        const std::size_t mark = fake.sequence().size();
        const double start = fake.clock.nowMs;
        sound::playbackSequence(control, path, options, fake.pause, afterPlay);
        return {fake.sequenceSince(mark), fake.clock.nowMs - start};
    }

    // Declared before control, which is built on fake.sound and so must be destroyed first.
    fake::Platform fake;
    sound::MMControl control{fake.sound};
};

// The set-up leaves a Wait pending, and the sequence's first command, Open, uses it up. In the
// second run none is left, as Close took the last one, so Open goes without. Play and Close wait
// in both runs because the sequence sets Wait just before them.
TEST_F(ControlOnFake, FirstSequenceSpendsTheSetUpWaitOnOpen)
{
    const Run first = run(kCategory, {true, false});
    EXPECT_THAT(first.lines, ElementsAre("FileName=" + kCategory, "Open waited", "Prev", "Wait=True",
                                         "Play waited", "Wait=True", "Close waited"));

    const Run later = run(kCategory, {true, false});
    EXPECT_THAT(later.lines, ElementsAre("FileName=" + kCategory, "Open", "Prev", "Wait=True",
                                         "Play waited", "Wait=True", "Close waited"));
}

// Every combination of options a screen uses, on a clip longer and one
// shorter than the pause, present or missing; each run as a later sequence,
// and each followed by a clip that must play normally.
struct OptionCase {
    const char* name;
    sound::PlaybackOptions options;
    std::optional<double> clipMs; // nothing: the file is missing
    Lines commands;               // after FileName
    // The clip's length if the play is waited for, plus 1000 if there is a pause; a missing clip
    // adds nothing.
    double ms;                    // how long the sequence holds the thread
    // The whole clip for a waited play; otherwise the smaller of the clip and the 1000 ms pause,
    // after which Close cuts it.
    double heardMs;               // how much of the clip sounds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OptionCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class PlaybackOptions : public ControlOnFake, public ::testing::WithParamInterface<OptionCase> {};

// Open is not waited in these lists because the cases run as later sequences, with the set-up's
// Wait already spent.
const Lines kWaitedPlay = {"Open", "Prev", "Wait=True", "Play waited", "Wait=True", "Close waited"};
const Lines kWaitedPlayThenPause = {"Open",      "Prev",       "Wait=True",   "Play waited",
                                    "pause 1000", "Wait=True", "Close waited"};
// No Wait is set before Play, so Play returns at once and the clip sounds while the pause runs.
const Lines kPlayDuringPause = {"Open", "Prev", "Play", "pause 1000", "Wait=True", "Close waited"};

// A missing file changes the times, not the commands. WaitAndPause holds for 1500 of clip + 1000
// of pause = 2500 and all 1500 is heard; PauseOnlyLongClipIsCut holds for 1000, and Close stops
// the clip with 500 unheard.
const OptionCase kOptionCases[] = {
    {"WaitNoPause", {true, false}, 1500, kWaitedPlay, 1500, 1500},
    {"WaitNoPauseShortClip", {true, false}, 600, kWaitedPlay, 600, 600},
    {"WaitAndPause", {true, true}, 1500, kWaitedPlayThenPause, 2500, 1500},
    {"WaitAndPauseShortClip", {true, true}, 600, kWaitedPlayThenPause, 1600, 600},
    {"PauseOnlyLongClipIsCut", {false, true}, 1500, kPlayDuringPause, 1000, 1000},
    {"PauseOnlyShortClipHeardWhole", {false, true}, 600, kPlayDuringPause, 1000, 600},
    {"MissingWaitNoPause", {true, false}, std::nullopt, kWaitedPlay, 0, 0},
    {"MissingWaitAndPause", {true, true}, std::nullopt, kWaitedPlayThenPause, 1000, 0},
    {"MissingPauseOnly", {false, true}, std::nullopt, kPlayDuringPause, 1000, 0},
};

TEST_P(PlaybackOptions, CommandsDurationAndWhatIsHeard)
{
    const OptionCase& c = GetParam();
    const std::string path = "/clips/fruit3.wav";
    if (c.clipMs)
        fake.sound.addClip("fruit3.wav", *c.clipMs);
    // This also spends the set-up's Wait, which would otherwise turn the tested Open into "Open
    // waited". Its sound is cleared so that heard holds only the tested clip.
    run(kCategory, {true, false}); // the menu's click comes first
    fake.sound.heard.clear();

    const Run r = run(path, c.options);
    Lines expected = {"FileName=" + path};
    expected.insert(expected.end(), c.commands.begin(), c.commands.end());
    EXPECT_THAT(r.lines, ElementsAreArray(expected));
    EXPECT_DOUBLE_EQ(r.ms, c.ms);
    if (c.heardMs > 0) {
        ASSERT_EQ(fake.sound.heard.size(), 1u);
        EXPECT_EQ(fake.sound.heard[0].file, "fruit3.wav");
        EXPECT_DOUBLE_EQ(fake.sound.heard[0].ms, c.heardMs);
    } else {
        EXPECT_TRUE(fake.sound.heard.empty());
    }

    // The control is left ready for the next clip.
    fake.sound.heard.clear();
    // A wait or a position left over from a missing or cut clip would show here as a changed
    // command line or as less than the full 800 ms.
    const Run next = run(kCategory, {true, false});
    EXPECT_THAT(next.lines, ElementsAre("FileName=" + kCategory, "Open", "Prev", "Wait=True",
                                        "Play waited", "Wait=True", "Close waited"));
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_DOUBLE_EQ(fake.sound.heard[0].ms, kCategoryMs);
}

INSTANTIATE_TEST_SUITE_P(Sequence, PlaybackOptions, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wait True makes the next command wait, whatever it is, and only that one.
struct WaitCase {
    const char* name;
    std::function<void(sound::MMControl&)> between; // after Wait True
    // Lines without '=', ending with the Play that the test itself sends, which shows whether the
    // Wait was still pending.
    Lines expected;                                 // commands logged
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class OneShotWait : public ControlOnFake, public ::testing::WithParamInterface<WaitCase> {};

// Eject adds no command line yet uses up the Wait, so the Play after it runs plain. Member writes
// are not commands and leave the Wait for Play. Letter case does not matter: pReV is logged as
// Prev.
const WaitCase kWaitCases[] = {
    {"SpentByOpen", [](sound::MMControl& c) { c.setCommand("Open"); }, {"Open waited", "Play"}},
    {"SpentByPrev", [](sound::MMControl& c) { c.setCommand("Prev"); }, {"Prev waited", "Play"}},
    {"SpentByPlay", [](sound::MMControl& c) { c.setCommand("Play"); }, {"Play waited", "Play"}},
    {"SpentByClose", [](sound::MMControl& c) { c.setCommand("Close"); }, {"Close waited", "Play"}},
    {"SpentByCommandInOtherCase", [](sound::MMControl& c) { c.setCommand("pReV"); },
     {"Prev waited", "Play"}},
    {"SpentByUnknownCommand", [](sound::MMControl& c) { c.setCommand("Eject"); }, {"Play"}},
    {"KeptOverMemberWrites",
     [](sound::MMControl& c) {
         c.setFileName("/clips/class0.wav");
         c.setDeviceType("WaveAudio");
     },
     {"Play waited"}},
    {"WithdrawnByWaitFalse", [](sound::MMControl& c) { c.setWait(false); }, {"Play"}},
};

TEST_P(OneShotWait, HoldsForTheNextCommandOnly)
{
    // Spends the set-up's Wait, so that the one set next is the only one pending.
    run(kCategory, {true, false});
    control.setWait(true);
    const std::size_t mark = fake.log.size();
    GetParam().between(control);
    control.setCommand("Play");

    Lines commands;
    // Member writes are logged as Name=value, so an '=' tells them from the commands that the
    // expected lists hold.
    for (std::size_t i = mark; i < fake.log.size(); ++i)
        if (fake.log[i].find('=') == std::string::npos)
            commands.push_back(fake.log[i]);
    EXPECT_THAT(commands, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Control, OneShotWait, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlOnFake, TwoSequencesOnOneClipPlayItTwiceFromItsStart)
{
    fake.sound.addClip("fruit1.wav", 1500);
    for (const sound::PlaybackOptions options : {sound::PlaybackOptions{true, true},
                                                 sound::PlaybackOptions{false, true}}) {
        SCOPED_TRACE(options.waitBeforePlay ? "waited play" : "play during the pause");
        fake.sound.heard.clear();
        run("/clips/fruit1.wav", options);
        run("/clips/fruit1.wav", options);
        // Played from the start each time: a cut clip is heard for the whole
        // pause both times, not for what was left of it.
        const double each = options.waitBeforePlay ? 1500 : 1000;
        ASSERT_EQ(fake.sound.heard.size(), 2u);
        EXPECT_DOUBLE_EQ(fake.sound.heard[0].ms, each);
        EXPECT_DOUBLE_EQ(fake.sound.heard[1].ms, each);
        // The second play may not start before the first has had its full time, so the two cannot
        // overlap.
        EXPECT_GE(fake.sound.heard[1].startMs, fake.sound.heard[0].startMs + each);
    }
}

TEST_F(ControlOnFake, CallerWorkRunsAfterPlayAndBeforeThePause)
{
    fake.sound.addClip("alph0.wav", 500);
    run(kCategory, {true, false});
    // The callback writes into the log that the sequence's lines are taken from, so its place
    // among the commands is checked too.
    const Run r = run("/clips/alph0.wav", {true, true}, [&] { fake.log.push_back("card filled"); });
    EXPECT_THAT(r.lines, ElementsAre("FileName=/clips/alph0.wav", "Open", "Prev", "Wait=True",
                                     "Play waited", "card filled", "pause 1000", "Wait=True",
                                     "Close waited"));
}

TEST_F(ControlOnFake, OpenNamesTheClipPathAsGiven)
{
    // The prefix's backslash becomes a slash, while the space and the capital F stay. No such clip
    // is added to the fake: opened records the attempt all the same.
    const std::string path = sound::clipPath("/opt/esl vocabulary", "\\Fruit", 3);
    run(path, {false, true});
    EXPECT_THAT(fake.sound.opened, ElementsAre("/opt/esl vocabulary/Fruit3.wav"));
}

struct PathCase {
    const char* dir;
    const char* prefix;
    // Without a value no number is added; 0 is a value and gives class0.wav.
    std::optional<std::int16_t> index;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.prefix << ' ' << (c.index ? std::to_string(*c.index) : "(none)"); }

class ClipPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ClipPath, DirectoryPrefixIndexWav)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(sound::clipPath(c.dir, c.prefix, c.index), c.expected);
}

// The index follows the prefix with no padding or separator, so the prefix anima2 with 11 gives
// anima211.wav, the prefix's own digit kept.
INSTANTIATE_TEST_SUITE_P(Rule, ClipPath,
                         ::testing::Values(PathCase{"/opt/esl", "\\class", 0, "/opt/esl/class0.wav"},
                                           PathCase{"/opt/esl", "\\fruit", 10, "/opt/esl/fruit10.wav"},
                                           PathCase{"/opt/esl", "\\anima2", 11, "/opt/esl/anima211.wav"},
                                           PathCase{"/opt/esl", "\\alp", std::nullopt, "/opt/esl/alp.wav"},
                                           PathCase{"/opt/esl", "\\numb", 28, "/opt/esl/numb28.wav"},
                                           PathCase{"/Opt/My Clips", "\\Veg", 7, "/Opt/My Clips/Veg7.wav"}));

} // namespace
