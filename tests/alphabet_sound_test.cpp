// The Alphabet screen's letter and card clicks on the real sound path: SDL's
// disk driver writes what is heard, the pause really sleeps.
#include "app/program.h"
#include "app/real_platform.h"
#include "sound_support.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using namespace soundtest;

TEST(AlphabetSoundTest, ALetterIsHeardWholeAndTheCardsWordIsCutAfterThePause)
{
    TempDir dir;
    DiskOutput output(dir);
    writeOutputClip(dir.file("alp.wav"), level(0.5, 3000, 3000));
    writeOutputClip(dir.file("alph16.wav"), level(1.5, 1000, 1000));
    writeOutputClip(dir.file("alp16.wav"), level(3.0, 2000, 2000));

    app::SleepPause pause;
    app::SteadyClock clock;
    app::Platform platform{output.audio(), pause, clock, dir.path().string()};
    double emptyCard = 0, letter = 0, card = 0, missingLetter = 0;
    {
        app::Program program(platform);
        program.frmEng1.instance().imgClass_Click(4); // class4.wav is missing: at once
        screens::FrmAlphabet* alphabet = program.frmAlphabet.get();
        ASSERT_NE(alphabet, nullptr);
        emptyCard = timed([&] { alphabet->imgLet_Click(); });        // alp.wav, half a second
        letter = timed([&] { alphabet->imgAnimal_Click(16); });      // Q, a second and a half
        card = timed([&] { alphabet->lblLet_Click(); });             // alp16.wav, three seconds
        missingLetter = timed([&] { alphabet->imgAnimal_Click(3); }); // alph3.wav is missing
        EXPECT_EQ(alphabet->lblLet->caption(), "Dog");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Samples out = output.finish();

    EXPECT_GE(emptyCard, 1.0) << "a short word on the card still holds for the whole pause";
    EXPECT_LT(emptyCard, 1.9);
    EXPECT_GE(letter, 2.5 - kOneBufferSeconds) << "the whole name, then the pause";
    EXPECT_LT(letter, 3.4);
    EXPECT_GE(card, 1.0);
    EXPECT_LT(card, 2.5) << "the card returns after the pause, whatever the word's length";
    EXPECT_GE(missingLetter, 1.0) << "a missing name holds for the pause too";
    EXPECT_LT(missingLetter, 1.9);

    const double bareHeard = secondsOf(framesAt(out, 3000));
    const double letterHeard = secondsOf(framesAt(out, 1000));
    const double wordHeard = secondsOf(framesAt(out, 2000));
    EXPECT_NEAR(bareHeard, 0.5, 0.01) << "the empty card's clip, shorter than the pause, is heard whole";
    EXPECT_NEAR(letterHeard, 1.5, 0.01) << "a letter's name is never cut";
    // The disk driver runs a little behind the clock, more so on a busy machine.
    EXPECT_GT(wordHeard, 0.7);
    EXPECT_LT(wordHeard, 1.25) << "the waited Close cuts the example word after about a second";
    EXPECT_EQ(framesAt(out, 1000) + framesAt(out, 2000) + framesAt(out, 3000), soundingFrames(out).size() / kChannels)
        << "nothing else sounded";
}

} // namespace
