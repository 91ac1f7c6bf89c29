// The Vegetables screen on real widgets with the recording sound fake.
#include "screens/frm_vegetables.h"
#include "support/board_geometry.h"
#include "support/program_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The board as a user sees it: the picture, the label beneath it and the
// clip its click asks for.  From picture 4 on the label has another index.
struct Pairing {
    // Index into imgAnimal. In this table it is also the number in the clip's file name, so
    // picture 4 asks for veg4.wav although its label is 14.
    std::int16_t picture;
    const char* bitmap;
    // Index into lblAnimal. It equals the picture's index for 0 to 3, is 14 for picture 4, and is
    // one less than the picture's index from 5 on: broccoli is picture 5 with label 4, garlic is
    // picture 14 with label 13.
    std::int16_t label;
    const char* word;
    const char* clip;
};

// clang-format off
const Pairing kBoard[] = {
    { 0, "cucumber",     0, "Cucumber",    "/clips/veg0.wav"},
    { 1, "tomato",       1, "Tomato",      "/clips/veg1.wav"},
    { 2, "cabbage",      2, "Cabbage",     "/clips/veg2.wav"},
    { 3, "carrot",       3, "Carrot",      "/clips/veg3.wav"},
    { 4, "eggplant",    14, "Eggplant",    "/clips/veg4.wav"},
    { 5, "broccoli",     4, "Broccoli",    "/clips/veg5.wav"},
    { 6, "pumpkin",      5, "Pumpkin",     "/clips/veg6.wav"},
    { 7, "corn",         6, "Corn",        "/clips/veg7.wav"},
    { 8, "cauliflower",  7, "Cauliflower", "/clips/veg8.wav"},
    { 9, "celery",       8, "Celery",      "/clips/veg9.wav"},
    {10, "avocado",      9, "Avocado",     "/clips/veg10.wav"},
    {11, "green_onion", 10, "Green onion", "/clips/veg11.wav"},
    {12, "mushrooms",   11, "Mushrooms",   "/clips/veg12.wav"},
    {13, "onion",       12, "Onion",       "/clips/veg13.wav"},
    {14, "garlic",      13, "Garlic",      "/clips/veg14.wav"},
};
// clang-format on

class VegetablesTest : public ProgramTest {
protected:
    // The 2 is the same menu index that the last test passes to imgClass_Click to bring the screen
    // back.
    screens::FrmVegetables& openVegetables() { return openFromMenu(2, program.frmVegetables); }
};

TEST_F(VegetablesTest, EveryPictureStandsAboveItsWordAndAsksForItsOwnClip)
{
    screens::FrmVegetables& vegetables = openVegetables();
    // The two sizes are asserted, not just expected, because the loop goes on to index both arrays
    // up to 14.
    ASSERT_EQ(vegetables.imgAnimal.size(), 15);
    ASSERT_EQ(vegetables.lblAnimal.size(), 15);
    for (const Pairing& p : kBoard) {
        SCOPED_TRACE(p.word);
        const ui::ImageBox& picture = vegetables.imgAnimal[p.picture];
        EXPECT_EQ(picture.picture(), QImage(QStringLiteral(":/assets/vegetables/%1.bmp").arg(p.bitmap)));
        // The label is found by where it stands, not by its index, so two labels with exchanged
        // places fail here even if their captions are right.
        EXPECT_EQ(board::labelBeneath(vegetables.imgAnimal, p.picture, vegetables.lblAnimal), p.label);
        EXPECT_EQ(vegetables.lblAnimal[p.label].caption().toStdString(), p.word);

        // Counting before the click lets the check below demand exactly one new clip. It also
        // guarantees that opened is not empty when back() is read.
        const std::size_t before = fake.sound.opened.size();
        clickAt(vegetables, picture.geometry().center());
        ASSERT_EQ(fake.sound.opened.size(), before + 1);
        EXPECT_EQ(fake.sound.opened.back(), p.clip);
    }
}

TEST_F(VegetablesTest, BoardStandsAsDesigned)
{
    screens::FrmVegetables& vegetables = openVegetables();
    EXPECT_EQ(vegetables.windowTitle(), "Vegetables");
    for (std::int16_t i = 0; i < vegetables.imgAnimal.size(); ++i) {
        const ui::ImageBox& box = vegetables.imgAnimal[i];
        EXPECT_FALSE(box.stretch()) << i;
        EXPECT_EQ(box.picture().format(), QImage::Format_Indexed8) << i;
        // An unstretched box has its picture's size at 15 twips to a pixel. Picture 0, for
        // example, is 127 by 57 pixels, which gives the 1905 by 855 twips in the table below.
        EXPECT_EQ(box.width(), box.picture().width() * 15) << i;
        EXPECT_EQ(box.height(), box.picture().height() * 15) << i;
        // Each picture is held against all the labels, not just its own, so a picture that reaches
        // into a neighbour's word is caught too.
        for (std::int16_t k = 0; k < vegetables.lblAnimal.size(); ++k)
            EXPECT_FALSE(box.geometry().intersects(vegetables.lblAnimal[k].geometry()))
                << "picture " << i << " reaches into label " << k;
    }
    struct Place {
        std::int16_t picture;
        double left, top, width, height;
    };
    for (const Place p : {Place{0, 240, 360, 1905, 855}, Place{4, 7320, 120, 1290, 1080},
                          Place{6, 2280, 2160, 960, 720}, Place{14, 7440, 3960, 1065, 1140}}) {
        const ui::ImageBox& box = vegetables.imgAnimal[p.picture];
        EXPECT_EQ(box.left(), p.left) << p.picture;
        EXPECT_EQ(box.top(), p.top) << p.picture;
        EXPECT_EQ(box.width(), p.width) << p.picture;
        EXPECT_EQ(box.height(), p.height) << p.picture;
    }
    // Rows of labels at 1440, 3240 and 5400, but "Pumpkin" stands higher.
    struct Word {
        std::int16_t label;
        double left, top, width;
    };
    // Label 14 shares the left of picture 4 and stands in the top row although its index is the
    // last. Label 5 is "Pumpkin", whose top of 3120 is 120 twips, or 8 pixels, above the rest of
    // its row.
    for (const Word w : {Word{0, 240, 1440, 1935}, Word{14, 7320, 1440, 1335}, Word{4, 360, 3240, 1095},
                         Word{5, 2160, 3120, 1215}, Word{6, 3840, 3240, 1095}, Word{9, 360, 5400, 1455},
                         Word{13, 7440, 5400, 1095}}) {
        const ui::Label& label = vegetables.lblAnimal[w.label];
        EXPECT_EQ(label.left(), w.left) << w.label;
        EXPECT_EQ(label.top(), w.top) << w.label;
        EXPECT_EQ(label.width(), w.width) << w.label;
        EXPECT_EQ(label.height(), 255) << w.label;
    }
}

TEST_F(VegetablesTest, TheWordIsHeardWholeThenThePauseFollows)
{
    screens::FrmVegetables& vegetables = openVegetables();
    // The clip is added under its bare file name, while the click opens it with the folder in
    // front. Without a clip the play takes no virtual time, as picture 10 shows further down.
    fake.sound.addClip("veg4.wav", 3000);

    // The mark leaves out what opening the screens has already put into the sequence.
    const std::size_t mark = fake.sequence().size();
    const double start = fake.clock.nowMs;
    vegetables.imgAnimal_Click(4);
    // The order matters: the waited play ends before the pause begins, and the device is closed
    // last, so the word is not cut short. Wait=True is written afresh before Play and before
    // Close, and just those two are logged as waited.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/veg4.wav", "Open", "Prev", "Wait=True", "Play waited",
                                      "pause 1000", "Wait=True", "Close waited"}));
    // The 3000 ms of the clip and the 1000 ms of the pause run one after the other on the virtual
    // clock.
    EXPECT_EQ(fake.clock.nowMs - start, 4000);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 3000) << "a three-second word is heard whole";

    // A missing word holds for the pause alone, and the next click works.
    vegetables.imgAnimal_Click(10);
    // The clock stands 1000 ms beyond the 4000 of the first click, since veg10.wav was not added
    // and adds no time of its own.
    EXPECT_EQ(fake.clock.nowMs - start, 5000);
    EXPECT_EQ(fake.sound.heard.size(), 1u);
    vegetables.imgAnimal_Click(4);
    ASSERT_EQ(fake.sound.heard.size(), 2u);
    EXPECT_EQ(fake.sound.heard[1].ms, 3000);
}

TEST_F(VegetablesTest, WordsAndBackgroundTakeNoClick)
{
    screens::FrmVegetables& vegetables = openVegetables();
    const std::size_t before = fake.log.size();
    for (std::int16_t k = 0; k < vegetables.lblAnimal.size(); ++k)
        clickAt(vegetables, vegetables.lblAnimal[k].geometry().center());
    // Picture 0 runs from 240 to 2145 twips across, so this point is 105 twips past its right edge
    // while still level with it.
    clickAt(vegetables, QPoint(ui::toPixels(2250), ui::toPixels(600)));  // between cucumber and tomato
    clickAt(vegetables, QPoint(ui::toPixels(8800), ui::toPixels(2500))); // right of celery
    EXPECT_EQ(fake.log.size(), before);
}

TEST_F(VegetablesTest, ShowsWholeOnASmallDisplayAndAfreshAfterReturn)
{
    screens::FrmVegetables& vegetables = openVegetables();
    resizeTo(vegetables, 640, 480);
    // The button is 975 by 375 twips and keeps 60 twips from the right and bottom edges. On 640 by
    // 480 pixels, which is 9600 by 7200 twips, that puts it at 8565, 6765.
    EXPECT_EQ(vegetables.cmdReturn->left(), 640 * 15 - 975 - 60);
    EXPECT_EQ(vegetables.cmdReturn->top(), 480 * 15 - 375 - 60);
    for (std::int16_t i = 0; i < 15; ++i) {
        EXPECT_TRUE(board::showsWhole(vegetables.imgAnimal[i], vegetables, *vegetables.cmdReturn)) << i;
        EXPECT_TRUE(board::showsWhole(vegetables.lblAnimal[i], vegetables, *vegetables.cmdReturn)) << i;
    }

    clickAt(vegetables, vegetables.cmdReturn->geometry().center());
    // From here on the reference vegetables must not be used. The program no longer holds that
    // screen, and the test goes on with the pointer to the new one.
    EXPECT_EQ(program.frmVegetables.get(), nullptr);
    EXPECT_EQ(ui::liveScreens().back(), program.frmEng1.get());

    program.frmEng1.get()->imgClass_Click(2);
    screens::FrmVegetables* again = program.frmVegetables.get();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // The new screen takes the display's full geometry, so the 640 by 480 given to the old one has
    // not been carried over.
    EXPECT_EQ(again->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(again->cmdReturn->left(), again->outerWidth() - 975 - 60);
    // Label 5 is the "Pumpkin" that stands above its row, so its own place is a good sign that the
    // design was laid out anew.
    EXPECT_EQ(again->lblAnimal[5].top(), 3120);
}

} // namespace
