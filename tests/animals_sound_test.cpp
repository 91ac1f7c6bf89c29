// The Animals screens' word click on the real sound path: SDL's disk driver
// writes what is heard, the pause really sleeps.
#include "app/program.h"
#include "app/real_platform.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using namespace soundtest;

TEST(AnimalsSoundTest, TheWholeWordIsHeardAndTheClickReturnsASecondAfterIt)
{
    TempDir dir;
    DiskOutput output(dir);
    writeOutputClip(dir.file("animal2.wav"), level(3.0, 1000, 1000));
    writeOutputClip(dir.file("anima211.wav"), level(0.5, 2000, 2000));
    writeOutputClip(dir.file("animal11.wav"), level(0.5, 3000, 3000)); // a wrong prefix would pick this

    app::SleepPause pause;
    app::SteadyClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};
    double bear = 0, pig = 0, missing = 0;
    {
        app::Program program(platform);
        program.frmEng1.instance().imgClass_Click(1); // class1.wav is missing: at once
        screens::FrmAnimals1* first = program.frmAnimals1.get();
        ASSERT_NE(first, nullptr);
        bear = timed([&] { first->imgAnimal_Click(2); }); // three seconds long
        first->cmdMore_Click();
        screens::FrmAnimals2* more = program.frmAnimals2.get();
        ASSERT_NE(more, nullptr);
        pig = timed([&] { more->imgAnimal_Click(11); });    // half a second
        missing = timed([&] { more->imgAnimal_Click(3); }); // no anima23.wav
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Samples out = output.finish();

    EXPECT_GE(bear, 4.0 - kOneBufferSeconds) << "the whole word, then the pause";
    EXPECT_LT(bear, 4.9) << "one pause, not two";
    EXPECT_GE(pig, 1.5 - kOneBufferSeconds);
    EXPECT_LT(pig, 2.4);
    EXPECT_GE(missing, 1.0) << "a missing word holds for the pause all the same";
    EXPECT_LT(missing, 1.9);

    EXPECT_NEAR(secondsOf(framesAt(out, 1000)), 3.0, 0.01) << "the three-second word is heard whole";
    EXPECT_NEAR(secondsOf(framesAt(out, 2000)), 0.5, 0.01);
    EXPECT_EQ(framesAt(out, 3000), 0u);
    EXPECT_EQ(framesAt(out, 1000) + framesAt(out, 2000), soundingFrames(out).size() / kChannels)
        << "nothing else sounded";
}

} // namespace
