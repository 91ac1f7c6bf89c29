// The Fruits screen on real widgets with the recording sound fake.
#include "screens/frm_fruits.h"
#include "support/program_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Each test starts at the menu and reaches the Fruits screen through openFruits. Sound and time
// come from fakes, so a pause only moves the fake clock and durations can be compared exactly.
class FruitsTest : public ProgramTest {
protected:
    // Picture 0 of the menu leads to Fruits. The reference dies with the screen, so it must not be
    // used once Return has been clicked.
    screens::FrmFruits& openFruits() { return openFromMenu(0, program.frmFruits); }
};

TEST_F(FruitsTest, EveryPictureAsksForItsOwnClip)
{
    screens::FrmFruits& fruits = openFruits();
    ASSERT_EQ(fruits.imgFruit.size(), 11);
    for (const screens::WordRow& row : screens::kFruits) {
        // Comparing with the count before the click proves that one click opens exactly one clip,
        // not merely that the right name came last.
        const std::size_t before = fake.sound.opened.size();
        clickAt(fruits, fruits.imgFruit[row.picture].geometry().center());
        ASSERT_EQ(fake.sound.opened.size(), before + 1) << row.word;
        EXPECT_EQ(fake.sound.opened.back(), "/clips/fruit" + std::to_string(row.picture) + ".wav") << row.word;
    }
    EXPECT_EQ(fake.sound.opened.back(), "/clips/fruit10.wav");
    // Index 0 is taken by a clip opened on the way in from the menu, so the first fruit's clip
    // stands at index 1.
    EXPECT_EQ(fake.sound.opened[1], "/clips/fruit0.wav");
}

TEST_F(FruitsTest, TheWordPlaysDuringThePauseAndTheWaitedCloseCutsIt)
{
    screens::FrmFruits& fruits = openFruits();
    fake.sound.addClip("fruit1.wav", 3000);
    fake.sound.addClip("fruit2.wav", 500);

    std::size_t mark = fake.sequence().size();
    const double start = fake.clock.nowMs;
    fruits.imgFruit_Click(1);
    // The order is the point here: "Play" comes before Wait is set, so it does not block and the
    // word sounds during the pause. Wait=True then applies to the Close alone.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/fruit1.wav", "Open", "Prev", "Play", "pause 1000",
                                      "Wait=True", "Close waited"}));
    EXPECT_EQ(fake.clock.nowMs - start, 1000);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    // The clip lasts 3000 ms but the Close comes 1000 ms after "Play", so 1000 ms are heard.
    EXPECT_EQ(fake.sound.heard[0].ms, 1000) << "a three-second word is cut after the pause";

    // A short word is heard whole and the hold is still the whole pause.
    fruits.imgFruit_Click(2);
    // Two clicks at 1000 ms each; the 500 ms word does not shorten its hold.
    EXPECT_EQ(fake.clock.nowMs - start, 2000);
    ASSERT_EQ(fake.sound.heard.size(), 2u);
    EXPECT_EQ(fake.sound.heard[1].ms, 500);

    // Two clicks on one picture: twice from its start.
    fruits.imgFruit_Click(2);
    ASSERT_EQ(fake.sound.heard.size(), 3u);
    EXPECT_EQ(fake.sound.heard[2].ms, 500);
}

TEST_F(FruitsTest, AMissingClipStillHoldsForThePause)
{
    screens::FrmFruits& fruits = openFruits();
    const double start = fake.clock.nowMs;
    // No clip was added for picture 7, so nothing can sound, yet the clock must still advance by
    // the full pause and the screen must stay on top.
    clickAt(fruits, fruits.imgFruit[7].geometry().center());
    EXPECT_EQ(fake.clock.nowMs - start, 1000);
    EXPECT_TRUE(fake.sound.heard.empty());
    EXPECT_EQ(program.frmFruits.get(), &fruits);
    EXPECT_EQ(ui::liveScreens().back(), &fruits);
}

TEST_F(FruitsTest, WordsBackgroundAndGapsTakeNoClick)
{
    screens::FrmFruits& fruits = openFruits();
    // The log takes in every sound command, so an unchanged size at the end rules out even a
    // failed attempt to open a clip.
    const std::size_t before = fake.log.size();
    for (std::int16_t k = 0; k < fruits.lblFruit.size(); ++k) {
        const QRect label = fruits.lblFruit[k].geometry();
        clickAt(fruits, QPoint(label.center().x(), label.bottom() - 2));
    }
    // Positions are given in twips, 15 to the pixel: 600 twips down is 40 pixels.
    clickAt(fruits, QPoint(ui::toPixels(3700), ui::toPixels(600)));  // between banana and blueberry
    clickAt(fruits, QPoint(ui::toPixels(8000), ui::toPixels(5500))); // the empty right of the last row
    clickAt(fruits, QPoint(fruits.width() - 5, 5));                  // far corner
    EXPECT_EQ(fake.log.size(), before);
}

TEST_F(FruitsTest, PicturesAreTheirBitmapsAtFifteenTwipsPerPixel)
{
    screens::FrmFruits& fruits = openFruits();
    for (const screens::WordRow& row : screens::kFruits) {
        SCOPED_TRACE(row.word);
        const ui::ImageBox& box = fruits.imgFruit[row.picture];
        ASSERT_FALSE(box.picture().isNull()) << row.bitmap.file;
        EXPECT_TRUE(box.isVisible());
        // Without stretching, the box has to take its size from the bitmap, which the width and
        // height checks below rely on.
        EXPECT_FALSE(box.stretch());
        EXPECT_EQ(box.picture().format(), QImage::Format_Indexed8);
        EXPECT_EQ(box.left(), row.pictureAt.left);
        EXPECT_EQ(box.top(), row.pictureAt.top);
        EXPECT_EQ(box.width(), row.bitmap.width * 15);
        EXPECT_EQ(box.height(), row.bitmap.height * 15);
        const ui::Label& label = fruits.lblFruit[row.label];
        EXPECT_EQ(label.caption().toStdString(), row.word);
        EXPECT_EQ(label.left(), row.labelAt.left);
        EXPECT_EQ(label.top(), row.labelAt.top);
        EXPECT_EQ(label.width(), row.labelWidth);
        EXPECT_EQ(label.height(), 255);
    }
    // Spot checks against the design's picture sizes in twips.
    EXPECT_EQ(fruits.imgFruit[0].width(), 1245);
    EXPECT_EQ(fruits.imgFruit[6].height(), 1485);
    EXPECT_EQ(fruits.imgFruit[10].width(), 1200);
}

TEST_F(FruitsTest, ReturnStandsInTheCornerAndNothingElseMoves)
{
    screens::FrmFruits& fruits = openFruits();
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{800, 800}, Size{640, 480}, Size{1280, 1024}, Size{1601, 899}}) {
        // The screen already opens at 800 x 800, so the first round checks the layout before any
        // resize has happened.
        if (s.width != 800)
            resizeTo(fruits, s.width, s.height);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The button keeps 60 twips, or 4 pixels, from the right and bottom edges. At 640 x 480
        // its left is 9600 - 975 - 60 = 8565 and its top 7200 - 375 - 60 = 6765.
        EXPECT_EQ(fruits.cmdReturn->left(), s.width * 15.0 - 975 - 60);
        EXPECT_EQ(fruits.cmdReturn->top(), s.height * 15.0 - 375 - 60);
        EXPECT_EQ(fruits.cmdReturn->width(), 975);
        for (const screens::WordRow& row : screens::kFruits) {
            EXPECT_EQ(fruits.imgFruit[row.picture].left(), row.pictureAt.left);
            EXPECT_EQ(fruits.lblFruit[row.label].top(), row.labelAt.top);
        }
    }
}

TEST_F(FruitsTest, ReturnUncoversTheMenuAndTheNextShowingIsBuiltAfresh)
{
    screens::FrmFruits& fruits = openFruits();
    // Qt reports a focus widget only for an active window, so the focus check has to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fruits));
    EXPECT_EQ(QApplication::focusWidget(), fruits.cmdReturn);
    // An odd size is left behind on purpose: if the next showing reused this window, the geometry
    // check at the end would fail.
    resizeTo(fruits, 700, 500);
    const std::size_t before = fake.log.size();

    clickAt(fruits, fruits.cmdReturn->geometry().center());
    EXPECT_EQ(program.frmFruits.get(), nullptr);
    EXPECT_EQ(fake.log.size(), before) << "Return sends no sound command";
    EXPECT_EQ(ui::liveScreens().back(), program.frmEng1.get());

    program.frmEng1.get()->imgClass_Click(0);
    screens::FrmFruits* again = program.frmFruits.get();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    EXPECT_EQ(again->cmdReturn->left(), again->outerWidth() - 975 - 60);
    EXPECT_EQ(again->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(again->windowTitle(), "Fruits");
}

} // namespace
