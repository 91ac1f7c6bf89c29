// The welcome screen's intro on the real sound path: SDL's disk driver
// writes what is heard.  The intro and a category name have levels of their
// own; the output mixes by adding, so a frame that holds both shows a third.
#include "app/program.h"
#include "sound_support.h"
#include "ui/screen.h"

#include <QCoreApplication>

namespace {

using namespace soundtest;

constexpr std::int16_t kIntro = 1000;
constexpr std::int16_t kCategory = 2000;

// The seconds clock of the screens, set by the test.
class SetClock : public app::Clock {
public:
    float now = 0;
    float seconds() override { return now; }
};

struct Heard {
    std::size_t intro = 0, category = 0, other = 0; // frames
    std::size_t lastIntro = 0, firstCategory = 0;   // frame numbers
};

Heard listen(const Samples& out)
{
    Heard h;
    bool seenCategory = false;
    for (std::size_t f = 0; f < out.size() / kChannels; ++f) {
        const std::int16_t left = out[f * kChannels];
        if (left == kIntro) {
            ++h.intro;
            h.lastIntro = f;
        } else if (left == kCategory) {
            ++h.category;
            if (!seenCategory)
                h.firstCategory = f;
            seenCategory = true;
        } else if (left != 0) {
            ++h.other;
        }
    }
    return h;
}

// Ways the welcome screen hands over while the intro plays.
struct HandOverCase {
    const char* name;
    bool byTick; // else "Continue"
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class WelcomeIntro : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(WelcomeIntro, StopsAtTheHandOverAndNeverSoundsWithTheMenu)
{
    const HandOverCase& c = GetParam();
    TempDir dir;
    writeOutputClip(dir.file("moz21.wav"), level(3.0, kIntro, kIntro));
    writeOutputClip(dir.file("class0.wav"), level(0.3, kCategory, kCategory));
    DiskOutput output(dir);
    ASSERT_TRUE(output.audio().hasOutput());
    SleepPause pause;
    SetClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};

    double playing = 0, handOver = 0;
    {
        app::Program program(platform);
        welcome::FrmWelcome& welcome = program.frmWelcome.instance(); // the load starts the intro
        const auto started = std::chrono::steady_clock::now();
        sleepSeconds(0.5);
        playing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        handOver = timed([&] {
            if (c.byTick) {
                clock.now = 37.5f;
                welcome.Timer1_Timer();
            } else {
                welcome.cmdContinue_Click();
            }
        });
        menu::FrmEng1* menu = program.frmEng1.get();
        ASSERT_NE(menu, nullptr) << "the menu is shown";
        EXPECT_EQ(ui::liveScreens().back(), menu);
        menu->imgClass_Click(0); // at once: the name is heard whole
        sleepSeconds(0.2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Heard h = listen(output.finish());

    const double intro = secondsOf(h.intro);
    std::cout << c.name << ": intro played " << playing << " s, heard " << intro << " s; hand-over took "
              << handOver << " s; silence before the name " << secondsOf(h.firstCategory - h.lastIntro - 1)
              << " s\n";
    // What was handed to the output before the stop may still be heard:
    // up to two buffers.
    EXPECT_LE(intro, playing + 2 * kOneBufferSeconds) << "the intro sounded on after the hand-over";
    EXPECT_GE(intro, playing * 0.8 - 0.02) << "the intro did not play on until then";
    EXPECT_NEAR(secondsOf(h.category), 0.3, 0.005) << "the category's name is heard whole";
    EXPECT_EQ(h.other, 0u) << "the intro and the menu's device sounded together";
    EXPECT_LT(h.lastIntro, h.firstCategory);
}

INSTANTIATE_TEST_SUITE_P(HandOver, WelcomeIntro,
                         ::testing::Values(HandOverCase{"Continue", false}, HandOverCase{"TickAfter37s", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WelcomeIntroExit, ExitStopsTheIntroAndEndsTheRunWithoutTheMenu)
{
    TempDir dir;
    writeOutputClip(dir.file("moz21.wav"), level(3.0, kIntro, kIntro));
    DiskOutput output(dir);
    SleepPause pause;
    SetClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};
    int ends = 0;
    ui::setEndOfRun([&] { ++ends; });

    double playing = 0;
    {
        app::Program program(platform);
        welcome::FrmWelcome& welcome = program.frmWelcome.instance();
        const auto started = std::chrono::steady_clock::now();
        sleepSeconds(0.4);
        playing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        welcome.cmdExit_Click();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(program.frmWelcome.get(), nullptr);
        EXPECT_EQ(program.frmEng1.get(), nullptr) << "the menu is never created";
        EXPECT_TRUE(ui::liveScreens().empty());
        sleepSeconds(0.3); // an intro that Exit failed to stop would sound on here
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::setEndOfRun([] { QCoreApplication::exit(0); });
    const Heard h = listen(output.finish());
    const double intro = secondsOf(h.intro);
    std::cout << "Exit: intro played " << playing << " s, heard " << intro << " s\n";
    EXPECT_LE(intro, playing + 2 * kOneBufferSeconds) << "the intro sounded on after Exit";
    EXPECT_GE(intro, playing * 0.8 - 0.02) << "the intro did not play on until then";
}

} // namespace
