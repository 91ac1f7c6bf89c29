// The Numbers screen on real widgets with the recording sound fake.
#include "screens/frm_numbers.h"
#include "support/board_geometry.h"
#include "support/program_fixture.h"

#include <array>

namespace {

using Lines = std::vector<std::string>;

// Label k holds the k-th of these words.
// clang-format off
const std::array<const char*, 29> kWords{
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
    "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "one hundred"};
// clang-format on

// The number picture i shows: 1 to 9, then 0, 10, the tens 20 to 100, then
// 11 to 19.
int numberShown(std::int16_t picture)
{
    // Pictures 0 to 8 show 1 to 9, so the index is one behind the number; 0 comes after them, at
    // picture 9.
    if (picture <= 8)
        return picture + 1;
    if (picture == 9)
        return 0;
    if (picture == 10)
        return 10;
    // Picture 11 gives (11 - 9) * 10 = 20 and picture 19 gives 100. Picture 10 is taken out above,
    // though the formula would give 10 for it too.
    if (picture <= 19)
        return (picture - 9) * 10;
    // Picture 20 gives 11 and picture 28, the last, gives 19.
    return picture - 9;
}

// The label that names a number.
std::int16_t labelOf(int number) { return static_cast<std::int16_t>(number <= 20 ? number : 18 + number / 10); }

// Opens the Numbers screen by way of the menu, as a user would, so the shared device has been set
// up and the menu's own click has already spent the first Wait.
class NumbersTest : public ProgramTest {
protected:
    screens::FrmNumbers& openNumbers() { return openFromMenu(6, program.frmNumbers); }
};

// Three numberings meet on this screen: the picture's index, the number it shows and the label's
// index. The clip goes by the first alone, so picture 11 plays numb11.wav although it shows 20.
TEST_F(NumbersTest, TheClipFollowsThePictureNotTheNumberOrTheWord)
{
    screens::FrmNumbers& numbers = openNumbers();
    struct Case {
        std::int16_t picture;
        const char* word;
        const char* clip;
    };
    for (const Case c : {Case{9, "zero", "/clips/numb9.wav"}, Case{0, "one", "/clips/numb0.wav"},
                         Case{11, "twenty", "/clips/numb11.wav"}, Case{20, "eleven", "/clips/numb20.wav"},
                         Case{19, "one hundred", "/clips/numb19.wav"}, Case{28, "nineteen", "/clips/numb28.wav"}}) {
        SCOPED_TRACE(c.word);
        // The word is found by its place on the board and not by an index formula, so a label
        // standing under the wrong picture is noticed.
        const std::optional<std::int16_t> beneath = board::labelBeneath(numbers.imgAnimal, c.picture, numbers.Label1);
        ASSERT_TRUE(beneath.has_value());
        EXPECT_EQ(numbers.Label1[*beneath].caption().toStdString(), c.word);
        const std::size_t before = fake.sound.opened.size();
        clickAt(numbers, numbers.imgAnimal[c.picture].geometry().center());
        // None of these clips was added to the fake; a file counts as opened when it is asked for,
        // whether or not it exists.
        ASSERT_EQ(fake.sound.opened.size(), before + 1);
        EXPECT_EQ(fake.sound.opened.back(), c.clip);
    }
}

TEST_F(NumbersTest, EveryPictureShowsItsNumberAboveItsWord)
{
    screens::FrmNumbers& numbers = openNumbers();
    EXPECT_EQ(numbers.windowTitle(), "Numbers");
    // Both sizes are asserted first because the loops below index up to 28.
    ASSERT_EQ(numbers.imgAnimal.size(), 29);
    ASSERT_EQ(numbers.Label1.size(), 29);
    for (std::int16_t k = 0; k < 29; ++k)
        EXPECT_EQ(numbers.Label1[k].caption().toStdString(), kWords[static_cast<std::size_t>(k)]) << k;

    for (std::int16_t i = 0; i < 29; ++i) {
        const int number = numberShown(i);
        SCOPED_TRACE("picture " + std::to_string(i) + " shows " + std::to_string(number));
        const ui::ImageBox& picture = numbers.imgAnimal[i];
        // Labels run in order of number up to 20 and then in tens: 30 is label 18 + 3 = 21 and 100
        // is label 28.
        const ui::Label& label = numbers.Label1[labelOf(number)];
        EXPECT_EQ(picture.picture(), QImage(QStringLiteral(":/assets/numbers/numeral_%1.bmp").arg(number)));
        EXPECT_FALSE(picture.stretch());
        // The width goes by the count of digits: 40, 73 or 102 pixels, which at 15 twips each make
        // 600, 1095 or 1530.
        EXPECT_EQ(picture.width(), (number < 10 ? 40 : number < 100 ? 73 : 102) * 15);
        EXPECT_EQ(picture.height(), 840);
        EXPECT_EQ(label.left(), picture.left());
        EXPECT_EQ(label.top(), picture.top() + 840);
        EXPECT_EQ(label.height(), 255);
        // Looks the label up by place as well, which must lead to the same index as the number
        // does.
        EXPECT_EQ(board::labelBeneath(numbers.imgAnimal, i, numbers.Label1), labelOf(number));
    }

    // Rows at 240, 1560, 2880, 4200 and 5520.
    struct Place {
        std::int16_t picture;
        double left, top;
    };
    // Samples of each row pin the board down. In the top row picture 8 stands eight steps of 960
    // to the right of picture 0: 1080 + 7680 = 8760.
    for (const Place p : {Place{9, 120, 240}, Place{0, 1080, 240}, Place{8, 8760, 240}, Place{10, 480, 1560},
                          Place{23, 7080, 1560}, Place{24, 480, 2880}, Place{11, 480, 4200}, Place{15, 7080, 4200},
                          Place{16, 480, 5520}, Place{19, 6000, 5520}}) {
        EXPECT_EQ(numbers.imgAnimal[p.picture].left(), p.left) << p.picture;
        EXPECT_EQ(numbers.imgAnimal[p.picture].top(), p.top) << p.picture;
    }
    // Label widths don't follow the pictures: 615 under one of 600, but 1455 under the 1530 of one
    // hundred.
    EXPECT_EQ(numbers.Label1[0].width(), 615);
    EXPECT_EQ(numbers.Label1[9].width(), 615);
    EXPECT_EQ(numbers.Label1[10].width(), 1095);
    EXPECT_EQ(numbers.Label1[28].width(), 1455);
    EXPECT_EQ(numbers.imgAnimal[19].width(), 1530);
}

TEST_F(NumbersTest, TheWordIsHeardWholeThenThePauseFollows)
{
    screens::FrmNumbers& numbers = openNumbers();
    fake.sound.addClip("numb9.wav", 3000);
    const std::size_t mark = fake.sequence().size();
    // Opening the screen may already have moved the clock, so times are taken from here.
    const double start = fake.clock.nowMs;
    numbers.imgAnimal_Click(9);
    // The pause comes after the waited Play and before Close, so the device stays open while it
    // lasts.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/numb9.wav", "Open", "Prev", "Wait=True", "Play waited",
                                      "pause 1000", "Wait=True", "Close waited"}));
    // 3000 ms of word and 1000 ms of pause follow each other; were they to overlap, the sum would
    // be smaller.
    EXPECT_EQ(fake.clock.nowMs - start, 4000);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 3000);

    numbers.imgAnimal_Click(20); // missing
    // A missing word adds the pause alone, 4000 + 1000, and nothing more is heard.
    EXPECT_EQ(fake.clock.nowMs - start, 5000);
    EXPECT_EQ(fake.sound.heard.size(), 1u);
}

TEST_F(NumbersTest, WordsAndBackgroundTakeNoClick)
{
    screens::FrmNumbers& numbers = openNumbers();
    const std::size_t before = fake.log.size();
    for (std::int16_t k = 0; k < numbers.Label1.size(); ++k)
        clickAt(numbers, numbers.Label1[k].geometry().center());
    // Points are given in twips, like the board's places, and turned into pixels for the click:
    // 1800 and 600 become 120 and 40.
    clickAt(numbers, QPoint(ui::toPixels(1800), ui::toPixels(600)));  // between 1 and 2
    clickAt(numbers, QPoint(ui::toPixels(5000), ui::toPixels(5800))); // between 90 and 100
    EXPECT_EQ(fake.log.size(), before);
}

TEST_F(NumbersTest, ShowsWholeOnASmallDisplayAndAfreshAfterReturn)
{
    screens::FrmNumbers& numbers = openNumbers();
    resizeTo(numbers, 640, 480);
    // This gives 8565 and, below, 6765. The lowest words end at 5520 + 840 + 255 = 6615, so they
    // just clear the button.
    EXPECT_EQ(numbers.cmdReturn->left(), 640 * 15 - 975 - 60);
    EXPECT_EQ(numbers.cmdReturn->top(), 480 * 15 - 375 - 60);
    for (std::int16_t i = 0; i < 29; ++i) {
        EXPECT_TRUE(board::showsWhole(numbers.imgAnimal[i], numbers, *numbers.cmdReturn)) << i;
        EXPECT_TRUE(board::showsWhole(numbers.Label1[i], numbers, *numbers.cmdReturn)) << i;
    }
    EXPECT_EQ(numbers.imgAnimal[8].left(), 8760) << "nothing but Return moves";

    // Return destroys the screen, so the numbers reference must not be used after this click.
    clickAt(numbers, numbers.cmdReturn->geometry().center());
    EXPECT_EQ(program.frmNumbers.get(), nullptr);
    EXPECT_EQ(ui::liveScreens().back(), program.frmEng1.get());

    program.frmEng1.get()->imgClass_Click(6);
    screens::FrmNumbers* again = program.frmNumbers.get();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // The new screen takes the display's full size and not the 640 x 480 its predecessor was
    // given, and Return is placed from that new width.
    EXPECT_EQ(again->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(again->cmdReturn->left(), again->outerWidth() - 975 - 60);
}

} // namespace
