// The Numbers screen's word click on the real sound path: SDL's disk driver
// writes what is heard, the pause really sleeps.
#include "app/program.h"
#include "app/real_platform.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using namespace soundtest;

TEST(NumbersSoundTest, TheWordIsHeardWholeAndThePauseComesAfterIt)
{
    TempDir dir;
    DiskOutput output(dir);
    const Samples zero = ramp(1.5);
    writeOutputClip(dir.file("numb9.wav"), zero); // the picture that shows 0

    app::SleepPause pause;
    app::SteadyClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};
    double heardZero = 0, missing = 0;
    {
        app::Program program(platform);
        program.frmEng1.instance().imgClass_Click(6); // class6.wav is missing: at once
        screens::FrmNumbers* numbers = program.frmNumbers.get();
        ASSERT_NE(numbers, nullptr);
        heardZero = timed([&] { numbers->imgAnimal_Click(9); });
        missing = timed([&] { numbers->imgAnimal_Click(20); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Samples out = output.finish();

    EXPECT_GE(heardZero, 2.5 - kOneBufferSeconds) << "the whole word, then the whole pause";
    EXPECT_LT(heardZero, 3.4);
    EXPECT_GE(missing, 1.0) << "a missing word holds for the pause";
    EXPECT_LT(missing, 1.9);
    EXPECT_TRUE(sameFrames(zero, soundingFrames(out))) << "the word is heard whole, once, and nothing else";
}

} // namespace
