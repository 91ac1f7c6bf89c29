// The Fruits screen's word click on the real sound path: SDL's disk driver
// writes what is heard, the pause really sleeps.
#include "app/program.h"
#include "app/real_platform.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using namespace soundtest;

TEST(FruitsSoundTest, WordsSoundDuringThePauseAndAreCutAfterIt)
{
    TempDir dir;
    DiskOutput output(dir);
    writeOutputClip(dir.file("fruit1.wav"), level(3.0, 1000, 1000));
    writeOutputClip(dir.file("fruit2.wav"), level(0.5, 2000, 2000));

    app::SleepPause pause;
    app::SteadyClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};
    double banana = 0, blueberry = 0, cherry = 0;
    {
        app::Program program(platform);
        program.frmEng1.instance().imgClass_Click(0); // class0.wav is missing: at once
        screens::FrmFruits* fruits = program.frmFruits.get();
        ASSERT_NE(fruits, nullptr);
        banana = timed([&] { fruits->imgFruit_Click(1); });    // three seconds long
        blueberry = timed([&] { fruits->imgFruit_Click(2); }); // half a second
        cherry = timed([&] { fruits->imgFruit_Click(3); });    // missing
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Samples out = output.finish();

    EXPECT_GE(banana, 1.0);
    EXPECT_LT(banana, 2.5) << "the handler returns after the pause, whatever the word's length";
    EXPECT_GE(blueberry, 1.0) << "a short word still holds for the whole pause";
    EXPECT_LT(blueberry, 1.9);
    EXPECT_GE(cherry, 1.0) << "a missing word holds for the pause too";
    EXPECT_LT(cherry, 1.9);

    const double bananaHeard = secondsOf(framesAt(out, 1000));
    const double blueberryHeard = secondsOf(framesAt(out, 2000));
    // The disk driver runs a little behind the clock, more so on a busy machine.
    EXPECT_GT(bananaHeard, 0.7);
    EXPECT_LT(bananaHeard, 1.25) << "the waited Close cuts the word after about a second";
    EXPECT_NEAR(blueberryHeard, 0.5, 0.01) << "a word shorter than the pause is heard whole";
    EXPECT_EQ(framesAt(out, 1000) + framesAt(out, 2000), soundingFrames(out).size() / kChannels)
        << "nothing else sounded";
}

} // namespace
