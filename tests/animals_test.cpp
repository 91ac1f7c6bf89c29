// The two Animals screens on real widgets with the recording sound fake.
#include "screens/frm_animals1.h"
#include "screens/frm_animals2.h"
#include "support/program_fixture.h"

#include <QApplication>

#include <span>

namespace {

using Lines = std::vector<std::string>;

// A control's box in pixels, as a click or a look at the display finds it.
QRect pixelsOf(double left, double top, double width, double height)
{
    // The four Case boxes further down are multiples of 15 twips, one pixel each, so they convert
    // without rounding: 5640, 4920, 1455, 1470 gives a box at 376, 328 of 97 x 98 pixels.
    return QRect(ui::toPixels(left), ui::toPixels(top), ui::toPixels(width), ui::toPixels(height));
}

// The helpers open a screen by the mouse route a user takes and hand back a reference to it. Tests
// then compare what the fake recorded before and after a click, so a helper's own traffic never
// counts as long as the mark is taken after it returns.
class AnimalsTest : public ProgramTest {
protected:
    // Menu picture 1 is the Animals class; the second argument names the holder the new screen is
    // found in.
    screens::FrmAnimals1& openAnimals() { return openFromMenu(1, program.frmAnimals1); }

    screens::FrmAnimals2& openMoreAnimals()
    {
        screens::FrmAnimals1& first = openAnimals();
        // Clicks the button itself instead of calling cmdMore_Click, so the button's place and
        // wiring are exercised too.
        clickAt(first, first.cmdMore->geometry().center());
        // Read only after the click, because the click is what builds the second screen.
        screens::FrmAnimals2* more = program.frmAnimals2.get();
        // The fatal ASSERT_NE cannot stand here: it returns without a value, and this function
        // must return a reference.
        EXPECT_NE(more, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(more));
        return *more;
    }

    // Clicks every picture of a screen at its middle and gives the clip each
    // click asked for, by picture index.
    Lines clipsAskedFor(ui::Screen& screen, ui::ControlArray<ui::ImageBox>& pictures)
    {
        // Entry k belongs to picture k, so a slot is filled even when a click asks for nothing.
        Lines asked;
        for (std::int16_t k = 0; k < pictures.size(); ++k) {
            // The count taken before the click tells a new request from one left over from the
            // picture before it.
            const std::size_t before = fake.sound.opened.size();
            // The middle comes from the widget's real geometry, so the click follows the picture
            // wherever the screen placed it.
            clickAt(screen, pictures[k].geometry().center());
            EXPECT_EQ(fake.sound.opened.size(), before + 1) << "picture " << k;
            // The empty string stands for a silent click. Without it back() would give the
            // previous picture's clip, or be called on an empty list.
            asked.push_back(fake.sound.opened.size() > before ? fake.sound.opened.back() : "");
        }
        return asked;
    }
};

TEST_F(AnimalsTest, EveryPictureAsksForItsOwnClip)
{
    screens::FrmAnimals1& first = openAnimals();
    // The size is fixed first, because the loops run over whatever is there and a screen with too
    // few pictures would pass them.
    ASSERT_EQ(first.imgAnimal.size(), 14);
    const Lines one = clipsAskedFor(first, first.imgAnimal);
    for (std::size_t k = 0; k < one.size(); ++k)
        EXPECT_EQ(one[k], "/clips/animal" + std::to_string(k) + ".wav");
    // The two ends are also spelled out whole, so the check does not rest only on names put
    // together in the loop.
    EXPECT_EQ(one.front(), "/clips/animal0.wav");
    EXPECT_EQ(one.back(), "/clips/animal13.wav");

    // Goes on from the first screen already open, after fourteen clicks on it, which
    // openMoreAnimals would open anew.
    clickAt(first, first.cmdMore->geometry().center());
    screens::FrmAnimals2* more = program.frmAnimals2.get();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(more));
    ASSERT_EQ(more->imgAnimal.size(), 20);
    // The same helper serves both screens, since both hold their pictures in a control array of
    // the same type.
    const Lines two = clipsAskedFor(*more, more->imgAnimal);
    for (std::size_t k = 0; k < two.size(); ++k)
        EXPECT_EQ(two[k], "/clips/anima2" + std::to_string(k) + ".wav");
    // The prefix is "anima" and a 2, not "animal" and an index.
    EXPECT_EQ(two[0], "/clips/anima20.wav");
    // The index follows the 2 directly: index 1 gives anima21, index 10 gives anima210 and index
    // 11 gives anima211, where the first screen's picture 11 would ask for animal11.
    EXPECT_EQ(two[1], "/clips/anima21.wav");
    EXPECT_EQ(two[10], "/clips/anima210.wav");
    EXPECT_EQ(two[11], "/clips/anima211.wav");
    EXPECT_EQ(two[19], "/clips/anima219.wav");

    // No name has more than eight characters before ".wav".
    for (const Lines* names : {&one, &two})
        for (const std::string& name : *names)
            EXPECT_LE(name.size() - std::string("/clips/").size() - std::string(".wav").size(), 8u) << name;
}

// Ties place, index, clip and caption together with values written out here and not taken from the
// screens' tables, so a swap made consistently in a table still shows.
TEST_F(AnimalsTest, APictureSpeaksTheWordWrittenBeneathIt)
{
    screens::FrmAnimals2& more = openMoreAnimals();
    struct Case {
        const char* where;
        std::int16_t index;
        // In pixels, unlike labelAt, because it is compared with a widget's geometry and used as
        // the click target.
        QRect picture;
        QPoint labelAt; // twips
        const char* word;
        const char* clip;
    };
    // Index order is not the order on the display: picture 8 starts at 5880 twips and picture 7 to
    // the right of it at 8040. A mix-up between neighbours like these is what the cases can catch.
    const Case cases[] = {
        {"fourth from the left in the bottom row", 18, pixelsOf(5640, 4920, 1455, 1470), {5760, 6360}, "Kangaroo",
         "/clips/anima218.wav"},
        {"right-most in the second row", 7, pixelsOf(8040, 2040, 885, 1020), {7920, 3120}, "Lobster",
         "/clips/anima27.wav"},
        {"fourth in the second row", 8, pixelsOf(5880, 1440, 1305, 1635), {6000, 3120}, "Mouse", "/clips/anima28.wav"},
        {"fourth in the third row", 14, pixelsOf(6120, 3480, 1035, 1080), {6120, 4560}, "Sheep", "/clips/anima214.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Checked before the click, so that a click at the middle of the written box is known to
        // aim at this index.
        EXPECT_EQ(more.imgAnimal[c.index].geometry(), c.picture);
        const std::size_t before = fake.sound.opened.size();
        clickAt(more, c.picture.center());
        // Fatal, because with no new request the next line would compare the clip of the case
        // before.
        ASSERT_EQ(fake.sound.opened.size(), before + 1);
        EXPECT_EQ(fake.sound.opened.back(), c.clip);

        // The label standing at that place names the same animal.
        const ui::Label* beneath = nullptr;
        // The label is looked for by its place and not by its index, so the test does not take for
        // granted that label k belongs to picture k.
        for (std::int16_t k = 0; k < more.lblAnimal.size(); ++k)
            if (more.lblAnimal[k].left() == c.labelAt.x() && more.lblAnimal[k].top() == c.labelAt.y())
                beneath = &more.lblAnimal[k];
        // Stops here when no label stands at that place, before the pointer is used.
        ASSERT_NE(beneath, nullptr);
        EXPECT_EQ(beneath->caption().toStdString(), c.word);
    }
}

// The handlers are called directly, so the recorded sequence holds the click's sound commands and
// nothing from the mouse.
TEST_F(AnimalsTest, TheWholeWordIsHeardAndASecondOfSilenceFollows)
{
    screens::FrmAnimals1& first = openAnimals();
    // Gives the fake a clip of 3000 ms; playing it moves the fake clock on by that much without
    // real waiting.
    fake.sound.addClip("animal3.wav", 3000);
    // Marked after the screen is open, so only commands from the click under test are compared.
    std::size_t mark = fake.sequence().size();
    double start = fake.clock.nowMs;
    first.imgAnimal_Click(3);
    // The order carries the meaning. Wait=True comes before Play, so the pause starts after the
    // word has ended and not on top of it, and Close comes after the pause.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/animal3.wav", "Open", "Prev", "Wait=True",
                                              "Play waited", "pause 1000", "Wait=True", "Close waited"}));
    // 3000 ms of word plus 1000 ms of pause. A pause running alongside the word would give 3000.
    EXPECT_EQ(fake.clock.nowMs - start, 4000);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 3000);

    // The second screen must send the same eight steps, with only the file name changed.
    first.cmdMore_Click();
    screens::FrmAnimals2* more = program.frmAnimals2.get();
    ASSERT_NE(more, nullptr);
    fake.sound.addClip("anima211.wav", 700);
    mark = fake.sequence().size();
    start = fake.clock.nowMs;
    more->imgAnimal_Click(11);
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/anima211.wav", "Open", "Prev", "Wait=True",
                                              "Play waited", "pause 1000", "Wait=True", "Close waited"}));
    // 700 ms of word plus the same 1000 ms, so the pause does not depend on the length of the
    // clip.
    EXPECT_EQ(fake.clock.nowMs - start, 1700);
    // The heard list keeps growing over the test: entry 0 is still the first screen's word and
    // entry 1 is this one.
    ASSERT_EQ(fake.sound.heard.size(), 2u);
    EXPECT_EQ(fake.sound.heard[1].file, "anima211.wav");
    EXPECT_EQ(fake.sound.heard[1].ms, 700);
}

TEST_F(AnimalsTest, AMissingClipHoldsForThePauseAndTheNextClickWorks)
{
    screens::FrmAnimals1& first = openAnimals();
    // Only this clip is given to the fake, which leaves the one for picture 5 missing.
    fake.sound.addClip("animal12.wav", 400);
    const double start = fake.clock.nowMs;
    clickAt(first, first.imgAnimal[5].geometry().center());
    // Nothing plays, so the clock moves by the pause alone.
    EXPECT_EQ(fake.clock.nowMs - start, 1000);
    EXPECT_TRUE(fake.sound.heard.empty());
    // The screen is still the topmost one: a missing clip neither closes it nor opens another.
    EXPECT_EQ(ui::liveScreens().back(), &first);

    clickAt(first, first.imgAnimal[12].geometry().center());
    // Counted from the same start: 1000 ms for the missing clip, then 400 ms of word and 1000 ms
    // of pause make 2400.
    EXPECT_EQ(fake.clock.nowMs - start, 2400);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 400);
}

TEST_F(AnimalsTest, WordsBackgroundAndGapsTakeNoClick)
{
    screens::FrmAnimals2& more = openMoreAnimals();
    // The first screen stays alive under the second, so both can be tried in one run.
    screens::FrmAnimals1& first = *program.frmAnimals1.get();
    // Watches the whole log and not just opened clips, so a stray command of another kind is
    // caught as well.
    const std::size_t before = fake.log.size();
    for (ui::Screen* screen : {static_cast<ui::Screen*>(&more), static_cast<ui::Screen*>(&first)}) {
        // The two screens share no member for this in their common base, so the array is picked by
        // comparing addresses.
        ui::ControlArray<ui::Label>& labels = screen == &more ? more.lblAnimal : first.lblAnimal;
        for (std::int16_t k = 0; k < labels.size(); ++k) {
            const QRect label = labels[k].geometry();
            // Aims one row above the label's last, because some pictures reach into the top of
            // their label. Zebra's box ends at 4800 + 1245 = 6045 twips and its label starts at
            // 6000, three pixels higher; this click lands in pixel row 415, well below the
            // picture's last row 402.
            clickAt(*screen, QPoint(label.center().x(), label.bottom() - 1));
        }
        clickAt(*screen, QPoint(screen->width() - 5, 5)); // far corner
    }
    // Only the corner of the box is used, so its width and height are left at zero.
    clickAt(more, pixelsOf(3400, 600, 0, 0).topLeft());  // between Elephant and Fish
    clickAt(first, pixelsOf(1000, 6300, 0, 0).topLeft()); // below the third row, left of "More Animals"
    EXPECT_EQ(fake.log.size(), before);
    // None of the clicks opened or closed a screen either.
    EXPECT_EQ(ui::liveScreens().back(), &more);
}

// Places and sizes in twips written out from the screens' design.
struct Place {
    // Indexes both the picture array and the label array.
    std::int16_t index;
    const char* word;
    double left, top, width, height;
    double labelLeft, labelTop;
    // Serves only to tell an indexed picture (8) from a true colour one (24).
    int bitsPerPixel;
};

// Takes any selection of rows, in any order. A failed ASSERT leaves only this function, so the
// calling test still goes on to its later checks.
void expectPlaces(ui::ControlArray<ui::ImageBox>& pictures, ui::ControlArray<ui::Label>& labels,
                  std::span<const Place> places)
{
    for (const Place& p : places) {
        SCOPED_TRACE(p.word);
        const ui::ImageBox& box = pictures[p.index];
        ASSERT_FALSE(box.picture().isNull());
        EXPECT_TRUE(box.isVisible());
        EXPECT_FALSE(box.stretch());
        EXPECT_EQ(box.left(), p.left);
        EXPECT_EQ(box.top(), p.top);
        EXPECT_EQ(box.width(), p.width);
        EXPECT_EQ(box.height(), p.height);
        // Both sides are truth values, so the line works in both directions: an 8 demands an
        // indexed image and a 24 forbids one.
        EXPECT_EQ(box.picture().format() == QImage::Format_Indexed8, p.bitsPerPixel == 8);
        const ui::Label& label = labels[p.index];
        EXPECT_EQ(label.caption().toStdString(), p.word);
        EXPECT_EQ(label.left(), p.labelLeft);
        EXPECT_EQ(label.top(), p.labelTop);
        // The labels share one size, 1215 x 255 twips, which is 81 x 17 pixels, whatever the
        // length of the word.
        EXPECT_EQ(label.width(), 1215);
        EXPECT_EQ(label.height(), 255);
        EXPECT_TRUE(label.isVisible());
    }
}

TEST_F(AnimalsTest, PicturesLabelsAndMoreAnimalsStandAtTheirDesignPlaces)
{
    screens::FrmAnimals1& first = openAnimals();
    EXPECT_EQ(first.windowTitle(), "Animals");
    const Place one[] = {
        {0, "Alligator", 360, 480, 1695, 840, 480, 1440, 8},
        {3, "Bird", 7080, 360, 1275, 1095, 7080, 1440, 8},
        {8, "Chicken", 7440, 1800, 1200, 1800, 7440, 3600, 8},
        {9, "Cow", 360, 3840, 1710, 1440, 600, 5400, 24},
        {13, "Dolphin", 7560, 4080, 1650, 1185, 7800, 5400, 8},
    };
    expectPlaces(first.imgAnimal, first.lblAnimal, one);
    EXPECT_EQ(first.cmdMore->text(), "More Animals");
    EXPECT_EQ(first.cmdMore->left(), 3600);
    EXPECT_EQ(first.cmdMore->top(), 6240);
    EXPECT_EQ(first.cmdMore->width(), 2295);
    EXPECT_EQ(first.cmdMore->height(), 375);
    EXPECT_EQ(first.cmdMore->font(), first.cmdReturn->font()) << "both buttons in the screen's font";

    first.cmdMore_Click();
    screens::FrmAnimals2& more = *program.frmAnimals2.get();
    EXPECT_EQ(more.windowTitle(), "More Animals");
    const Place two[] = {
        {0, "Duck", 120, 120, 1035, 1035, 120, 1200, 8},
        {4, "Giraffe", 7920, 0, 1065, 1635, 7920, 1680, 8},
        {6, "Lion", 1920, 1800, 1665, 1650, 2280, 3480, 24},
        {9, "Mosquito", 3960, 1560, 1380, 1380, 4080, 3000, 8},
        {10, "Owl", 0, 3360, 1785, 1725, 240, 5040, 24},
        {13, "Scorpion", 7680, 3480, 1665, 930, 7920, 4440, 8},
        {19, "Zebra", 7560, 4800, 1470, 1245, 7680, 6000, 8},
    };
    expectPlaces(more.imgAnimal, more.lblAnimal, two);

    // And every pair at its table's place, the box its bitmap's size.
    for (const auto& [screen, rows] : {std::pair<screens::WordScreen*, std::span<const screens::WordRow>>{
                                           &first, screens::kAnimals1},
                                       {&more, screens::kAnimals2}}) {
        // The loop sees both screens through their base type, so the arrays are chosen again by
        // address, by reference and without copying any widget.
        auto& pictures = screen == &first ? first.imgAnimal : more.imgAnimal;
        auto& labels = screen == &first ? first.lblAnimal : more.lblAnimal;
        // Sizes must agree before rows are used as indexes, and a picture without a table row
        // would otherwise go unnoticed.
        ASSERT_EQ(pictures.size(), static_cast<std::int16_t>(rows.size()));
        ASSERT_EQ(labels.size(), static_cast<std::int16_t>(rows.size()));
        for (const screens::WordRow& row : rows) {
            SCOPED_TRACE(row.word);
            EXPECT_EQ(row.label, row.picture) << "label k names picture k";
            // One bitmap pixel is 15 twips, so Alligator's box of 1695 twips needs a bitmap 113
            // pixels wide.
            EXPECT_EQ(pictures[row.picture].width(), row.bitmap.width * 15);
            EXPECT_EQ(pictures[row.picture].height(), row.bitmap.height * 15);
            EXPECT_EQ(labels[row.label].caption().toStdString(), row.word);
        }
    }
}

TEST_F(AnimalsTest, OnA640By480DisplayAllShowsWholeAndReturnCoversNothing)
{
    screens::FrmAnimals2& more = openMoreAnimals();
    screens::FrmAnimals1& first = *program.frmAnimals1.get();
    resizeTo(first, 640, 480);
    resizeTo(more, 640, 480);

    for (screens::WordScreen* screen : {static_cast<screens::WordScreen*>(&first),
                                        static_cast<screens::WordScreen*>(&more)}) {
        SCOPED_TRACE(screen->windowTitle().toStdString());
        // 640 pixels are 9600 twips. Less the button's width of 975 and a margin of 60, Return
        // starts at 8565, or pixel 571.
        EXPECT_EQ(screen->cmdReturn->left(), 9600 - 975 - 60);
        // 480 pixels are 7200 twips, so with a height of 375 and the same margin it starts at
        // 6765, or pixel 451.
        EXPECT_EQ(screen->cmdReturn->top(), 7200 - 375 - 60);
        const QRect display = screen->rect();
        const QRect corner = screen->cmdReturn->geometry();
        EXPECT_TRUE(display.contains(corner));

        // Gathers everything but Return, which is the one the others are measured against.
        std::vector<QWidget*> shown;
        auto& pictures = screen == &first ? first.imgAnimal : more.imgAnimal;
        auto& labels = screen == &first ? first.lblAnimal : more.lblAnimal;
        for (std::int16_t k = 0; k < pictures.size(); ++k) {
            shown.push_back(&pictures[k]);
            shown.push_back(&labels[k]);
        }
        if (screen == &first)
            shown.push_back(first.cmdMore);
        for (QWidget* w : shown) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(display.contains(w->geometry())) << w->geometry().right() << "," << w->geometry().bottom();
            // A shared pixel is enough to fail, since the covered part of a picture could not be
            // clicked.
            EXPECT_FALSE(corner.intersects(w->geometry())) << w->geometry().x() << "," << w->geometry().y();
        }
    }
    // The board reaches past the design size of 8895 x 6495 twips.
    EXPECT_EQ(more.imgAnimal[13].left() + more.imgAnimal[13].width(), 9345);
    // 6360 + 255 = 6615 twips is 120 past the design height, yet still within the 7200 of a
    // display 480 pixels high.
    EXPECT_EQ(more.lblAnimal[18].top() + more.lblAnimal[18].height(), 6615);
}

TEST_F(AnimalsTest, OnlyReturnMovesWithTheDisplay)
{
    screens::FrmAnimals1& first = openAnimals();
    struct Size {
        int width, height;
    };
    // Sizes go up and down again, and 1601 x 899 is no standard display, so a place remembered
    // from the last size or taken from a list would show.
    for (const Size s : {Size{640, 480}, Size{1280, 1024}, Size{1601, 899}, Size{800, 600}}) {
        resizeTo(first, s.width, s.height);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // At 1601 pixels this is 24015 - 975 - 60 = 22980 twips.
        EXPECT_EQ(first.cmdReturn->left(), s.width * 15.0 - 975 - 60);
        EXPECT_EQ(first.cmdReturn->top(), s.height * 15.0 - 375 - 60);
        EXPECT_EQ(first.cmdMore->left(), 3600);
        EXPECT_EQ(first.cmdMore->top(), 6240);
        // Compared with the table after each resize, so even a small drift that adds up is seen.
        for (const screens::WordRow& row : screens::kAnimals1) {
            EXPECT_EQ(first.imgAnimal[row.picture].left(), row.pictureAt.left);
            EXPECT_EQ(first.imgAnimal[row.picture].top(), row.pictureAt.top);
            EXPECT_EQ(first.lblAnimal[row.label].left(), row.labelAt.left);
            EXPECT_EQ(first.lblAnimal[row.label].top(), row.labelAt.top);
        }
    }
}

TEST_F(AnimalsTest, FocusStartsOnReturnAndTabLeadsToMoreAnimals)
{
    screens::FrmAnimals1& first = openAnimals();
    // Focus can only be read reliably once the window is active, so the wait has to come first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(QApplication::focusWidget(), first.cmdReturn);
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first.cmdMore);
    // Space presses the focused button, which shows that the second screen can be reached without
    // a mouse.
    QTest::keyClick(first.cmdMore, Qt::Key_Space);
    screens::FrmAnimals2* more = program.frmAnimals2.get();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(more));
    EXPECT_EQ(QApplication::focusWidget(), more->cmdReturn) << "Return is the only button";
}

TEST_F(AnimalsTest, EachReturnUncoversTheScreenBeneathAsItWasLeft)
{
    // Starts on the menu itself, because its control places are compared again at the very end.
    menu::FrmEng1& menu = startOnMenu();
    const double titleLeft = menu.lblTitle->left();
    const double exitLeft = menu.cmdExit->left();
    clickAt(menu, menu.imgClass[1].geometry().center());
    screens::FrmAnimals1* first = program.frmAnimals1.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    // Live screens are listed from the bottom up, with the newest last.
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{program.frmWelcome.get(), &menu, first}));

    // Left at a size of its own, so that a fresh build would show.
    resizeTo(*first, 700, 500);
    const QRect firstAt = first->geometry();
    const double returnLeft = first->cmdReturn->left();
    // 700 pixels are 10500 twips, so Return stands at 9465. This also proves the resize took
    // effect before the value is relied on.
    ASSERT_EQ(returnLeft, 700 * 15.0 - 975 - 60);

    const std::size_t before = fake.log.size();
    clickAt(*first, first->cmdMore->geometry().center());
    screens::FrmAnimals2* more = program.frmAnimals2.get();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(more));
    EXPECT_EQ(fake.log.size(), before) << "More Animals sends no sound command";
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{program.frmWelcome.get(), &menu, first, more}));
    EXPECT_TRUE(first->isVisible()) << "the first screen stays alive beneath";
    // The new screen takes the full display and does not inherit the 700 x 500 of the one beneath.
    EXPECT_EQ(more->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(more->cmdReturn->left(), more->outerWidth() - 975 - 60);
    // A size of its own again, so that the rebuilt second screen can be told from this one.
    resizeTo(*more, 900, 650);

    clickAt(*more, more->cmdReturn->geometry().center());
    // Lets work queued by the closing click run before the holder is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(program.frmAnimals2.get(), nullptr);
    // The same pointer as before: the first screen was uncovered, not built again.
    EXPECT_EQ(program.frmAnimals1.get(), first);
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{program.frmWelcome.get(), &menu, first}));
    EXPECT_EQ(first->geometry(), firstAt);
    EXPECT_EQ(first->cmdReturn->left(), returnLeft);
    EXPECT_EQ(first->cmdMore->left(), 3600);
    EXPECT_EQ(first->imgAnimal.size(), 14);
    EXPECT_EQ(fake.log.size(), before) << "Return sends no sound command";

    // "More Animals" again builds the second screen afresh from its design.
    clickAt(*first, first->cmdMore->geometry().center());
    // Fetched anew, because the earlier pointer belongs to a screen that is closed by now.
    screens::FrmAnimals2* again = program.frmAnimals2.get();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // The full display and not 900 x 650, so nothing was kept from the closed screen.
    EXPECT_EQ(again->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(again->cmdReturn->left(), again->outerWidth() - 975 - 60);
    EXPECT_EQ(again->imgAnimal.size(), 20);
    clickAt(*again, again->imgAnimal[18].geometry().center());
    EXPECT_EQ(fake.sound.opened.back(), "/clips/anima218.wav");
    clickAt(*again, again->cmdReturn->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(program.frmAnimals2.get(), nullptr);

    clickAt(*first, first->cmdReturn->geometry().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(program.frmAnimals1.get(), nullptr);
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{program.frmWelcome.get(), &menu}));
    EXPECT_EQ(menu.lblTitle->left(), titleLeft);
    EXPECT_EQ(menu.cmdExit->left(), exitLeft);

    // The next Animals click builds the first screen afresh.
    clickAt(menu, menu.imgClass[1].geometry().center());
    // Its geometry below is the display's and no longer 700 x 500, which tells a new build from
    // the old screen shown again.
    screens::FrmAnimals1* fresh = program.frmAnimals1.get();
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh));
    EXPECT_EQ(fresh->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(fresh->cmdReturn->left(), fresh->outerWidth() - 975 - 60);
}

} // namespace
