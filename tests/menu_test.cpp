// The main menu on real widgets with the recording sound fake.
#include "menu/categories.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QTimer>

namespace {

using Lines = std::vector<std::string>;

// Brings the program up to the menu, drives it by mouse, key or direct handler calls, and judges
// it by widget places in twips, the fake's record of device commands and the screens still alive.
// Time is read from the fake's clock, which a waited Play moves on by the clip's length, so times
// can be compared exactly. Tests that look at one click first note how long a record is and then
// check what was added, because loading the menu has already written to it.
class MenuTest : public ProgramTest {};

TEST_F(MenuTest, LoadSetsUpTheSharedDeviceThenLaysOut)
{
    startOnMenu();
    // Stops a short log here, since the next check forms begin() + 4, which would lie out of
    // range.
    ASSERT_GE(fake.log.size(), 4u);
    EXPECT_EQ(Lines(fake.log.begin(), fake.log.begin() + 4),
              (Lines{"Notify=False", "Wait=True", "Shareable=False", "DeviceType=WaveAudio"}));
    EXPECT_EQ(fake.log.size(), 4u) << "no file is named and no command sent at load";
}

TEST_F(MenuTest, LoadAndResizeGiveTheSamePlacesForOneSize)
{
    menu::FrmEng1& loaded = program.frmEng1.instance(); // built and loaded, not displayed
    const double exitLeft = loaded.cmdExit->left(), exitTop = loaded.cmdExit->top();
    const double titleLeft = loaded.lblTitle->left(), titleTop = loaded.lblTitle->top();
    // A second layout has to start from the form's size and not from the current places; moving
    // the controls by an offset would shift them here.
    loaded.Form_Resize();
    EXPECT_EQ(loaded.cmdExit->left(), exitLeft);
    EXPECT_EQ(loaded.cmdExit->top(), exitTop);
    EXPECT_EQ(loaded.lblTitle->left(), titleLeft);
    EXPECT_EQ(loaded.lblTitle->top(), titleTop);
    // At its design size of 8430 x 4140 twips.
    EXPECT_EQ(exitLeft, 8430 - 855 - 60);
    EXPECT_EQ(exitTop, 4140 - 375 - 60);
    // 4215 - 2047.5 - 60 gives 2107.5, so half twips must survive the layout. Halves are exact in
    // a double, which is why plain equality works.
    EXPECT_EQ(titleLeft, 8430 / 2.0 - 4095 / 2.0 - 60);
}

TEST_F(MenuTest, ExitAndTitleFollowTheDisplaySize)
{
    menu::FrmEng1& menu = startOnMenu();
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{800, 800}, Size{640, 480}, Size{1024, 768}, Size{1365, 767}, Size{1920, 1080}}) {
        // The first pass checks the layout made on opening, so the display itself must be 800 x
        // 800; the later passes check the layout made by a resize.
        if (s.width != 800)
            resizeTo(menu, s.width, s.height);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // A pixel is 15 twips: 800 pixels give w = 12000, which puts Exit at 11085 and the title
        // at 6000 - 2047.5 - 60 = 3892.5.
        const double w = s.width * 15.0, h = s.height * 15.0;
        EXPECT_EQ(menu.cmdExit->left(), w - 855 - 60);
        EXPECT_EQ(menu.cmdExit->top(), h - 375 - 60);
        EXPECT_EQ(menu.lblTitle->left(), w / 2 - 4095.0 / 2 - 60);
        // At 1365 pixels the two halves cancel: 10237.5 - 2047.5 - 60 = 8130, a whole number, so
        // odd widths skip this check.
        if (s.width % 2 == 0) { // an even width in pixels leaves half a twip, kept unrounded
            EXPECT_EQ(menu.lblTitle->left() - std::floor(menu.lblTitle->left()), 0.5);
        }
        // From here on come the places that must stay the same at each display size.
        EXPECT_EQ(menu.lblTitle->top(), 60);
        EXPECT_EQ(menu.cmdHelp->left(), 480);
        EXPECT_EQ(menu.cmdHelp->top(), 120);
        EXPECT_EQ(menu.imgClass[4].left(), 360);
    }
}

TEST_F(MenuTest, CategoriesStandAsDesignedAndOnlyFiveShow)
{
    menu::FrmEng1& menu = startOnMenu();
    ASSERT_EQ(menu.imgClass.size(), 10);
    ASSERT_EQ(menu.lblClass.size(), 10);
    for (const menu::Category& c : menu::kCategories) {
        SCOPED_TRACE(c.caption);
        const ui::ImageBox& picture = menu.imgClass[c.k];
        const ui::Label& caption = menu.lblClass[c.k];
        // This needs the menu on the display: isVisible() is false for a child whose window is
        // hidden, whatever its own setting.
        EXPECT_EQ(picture.isVisible(), c.shown);
        EXPECT_EQ(caption.isVisible(), c.shown);
        EXPECT_EQ(caption.caption().toStdString(), c.caption);
        EXPECT_EQ(picture.stretch(), c.stretched);
        EXPECT_EQ(picture.left(), c.picture.left);
        EXPECT_EQ(picture.top(), c.picture.top);
        EXPECT_EQ(picture.width(), c.picture.width);
        EXPECT_EQ(picture.height(), c.picture.height);
        EXPECT_EQ(caption.left(), c.label.left);
        EXPECT_EQ(caption.width(), c.label.width);
    }
    // Left to right on the screen: Alphabet, Numbers, Animals, Fruits, Vegetables.
    std::vector<std::pair<double, std::string>> shown;
    for (const menu::Category& c : menu::kCategories)
        if (c.shown)
            shown.emplace_back(c.picture.left, c.caption);
    // Pairs compare by their first member, so this puts the captions in the order of their left
    // edges, whatever their index.
    std::sort(shown.begin(), shown.end());
    Lines order;
    for (const auto& [left, caption] : shown)
        order.push_back(caption);
    EXPECT_EQ(order, (Lines{"Alphabet", "Numbers", "Animals", "Fruits", "Vegetables"}));
}

TEST_F(MenuTest, ACategoryClickSpeaksItsOwnIndexWhateverItsPlace)
{
    menu::FrmEng1& menu = startOnMenu();
    fake.sound.addClip("class1.wav", 700);
    fake.sound.addClip("class4.wav", 500);

    struct Case {
        std::int16_t k;
        const char* clip;
    };
    for (const Case c : {Case{1, "/clips/class1.wav"}, Case{4, "/clips/class4.wav"}}) {
        // The list of opened clips keeps growing through the loop, so each click is measured
        // against the count just before it; exactly one more means that no second clip was tried.
        const std::size_t before = fake.sound.opened.size();
        clickAt(menu, menu.imgClass[c.k].geometry().center());
        ASSERT_EQ(fake.sound.opened.size(), before + 1) << c.k;
        EXPECT_EQ(fake.sound.opened.back(), c.clip);
    }
    ASSERT_EQ(fake.sound.heard.size(), 2u);
    EXPECT_EQ(fake.sound.heard[0].ms, 700) << "the category's name is heard whole";
    EXPECT_EQ(fake.sound.heard[1].ms, 500);
}

TEST_F(MenuTest, FirstCategoryClickSpendsTheSetUpsWaitOnOpen)
{
    menu::FrmEng1& menu = startOnMenu();
    fake.sound.addClip("class0.wav", 800);
    std::size_t mark = fake.sequence().size();
    // The Wait=True set at load is still unspent, so Open takes it. A Wait covers one command:
    // Play and Close each get a new one, and none is left for the next click, whose Open is
    // therefore not waited.
    menu.imgClass_Click(0);
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/class0.wav", "Open waited", "Prev", "Wait=True",
                                      "Play waited", "Wait=True", "Close waited"}));
    // With the word screen gone, the second click starts from the menu again and has to build the
    // screen anew.
    ui::destroy(*program.frmFruits.get());

    mark = fake.sequence().size();
    menu.imgClass_Click(0);
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/class0.wav", "Open", "Prev", "Wait=True", "Play waited",
                                      "Wait=True", "Close waited"}));
    EXPECT_EQ(fake.pause.holds, 0) << "the menu makes no pause";
}

TEST_F(MenuTest, TheWordScreenShowsOnlyAfterTheNameWasSpokenAndTheDeviceClosed)
{
    menu::FrmEng1& menu = startOnMenu();
    fake.sound.addClip("class0.wav", 1200);

    // Note in the log when the Fruits screen is shown.
    struct ShowSpy : QObject {
        // The spy writes to the same log as the sound device, so the order of sound and window
        // events can be read from one list.
        fake::Platform& fake;
        explicit ShowSpy(fake::Platform& f) : fake(f) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A filter on the application sees the events of many kinds of object, so the cast is
            // tested before the title is read. The time is cut to an int because to_string of a
            // double would give "1200.000000".
            if (event->type() == QEvent::Show && qobject_cast<QWidget*>(watched) &&
                static_cast<QWidget*>(watched)->windowTitle() == "Fruits")
                fake.log.push_back("shown Fruits at " + std::to_string(static_cast<int>(fake.clock.nowMs)));
            // False lets the event go on to the widget; true would swallow the Show.
            return false;
        }
    } spy(fake);
    qApp->installEventFilter(&spy);
    clickAt(menu, menu.imgClass[0].geometry().center());
    qApp->removeEventFilter(&spy);

    const Lines seq = fake.sequence();
    // Guards size() - 2, which is unsigned and would wrap round on a shorter list.
    ASSERT_GE(seq.size(), 2u);
    EXPECT_EQ(seq[seq.size() - 2], "Close waited");
    // The clock starts at 0 and the waited Play adds the clip's 1200 ms, so an earlier time would
    // mean the screen came up during the name.
    EXPECT_EQ(seq.back(), "shown Fruits at 1200");
    ASSERT_NE(program.frmFruits.get(), nullptr);
    EXPECT_EQ(ui::liveScreens().back(), program.frmFruits.get());
}

TEST_F(MenuTest, AMissingCategoryClipStillOpensTheScreenAtOnce)
{
    menu::FrmEng1& menu = startOnMenu();
    // No clip was added, so the fake has no file to play: no time passes, yet the word screen must
    // open.
    clickAt(menu, menu.imgClass[0].geometry().center());
    EXPECT_TRUE(fake.sound.heard.empty());
    EXPECT_EQ(fake.clock.nowMs, 0);
    ASSERT_NE(program.frmFruits.get(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program.frmFruits.get()));

    // And the next click plays normally.
    ui::destroy(*program.frmFruits.get());
    fake.sound.addClip("class0.wav", 300);
    clickAt(menu, menu.imgClass[0].geometry().center());
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 300);
}

TEST_F(MenuTest, CaptionsTitleBackgroundAndHiddenCategoriesTakeNoClick)
{
    menu::FrmEng1& menu = startOnMenu();
    // A click that reached a category would name a file and so lengthen the log, even with no clip
    // there to play.
    const std::size_t before = fake.log.size();
    clickAt(menu, menu.lblClass[0].geometry().center());
    clickAt(menu, menu.lblClass[4].geometry().center());
    clickAt(menu, menu.lblTitle->geometry().center());
    clickAt(menu, QPoint(menu.width() / 2, menu.height() - 100)); // background
    for (std::int16_t k : {3, 5, 7, 8, 9}) {
        // The table is subscripted by k, so its entries must stand in index order. Its places are
        // twips, while clicks are in pixels.
        const QRect box(ui::toPixels(menu::kCategories[k].picture.left), ui::toPixels(menu::kCategories[k].picture.top),
                        ui::toPixels(menu::kCategories[k].picture.width), ui::toPixels(menu::kCategories[k].picture.height));
        clickAt(menu, box.center());
    }
    EXPECT_EQ(fake.log.size(), before);
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{program.frmWelcome.get(), &menu})) << "no screen opened";
}

TEST_F(MenuTest, FocusStartsOnExitAndAKeyPressOnItEndsTheProgram)
{
    menu::FrmEng1& menu = startOnMenu();
    // Qt gives the focus to a widget only in the active window, so asking for it sooner could find
    // none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    EXPECT_EQ(QApplication::focusWidget(), menu.cmdExit);
    // Space clicks a focused button. Afterwards the menu reference must not be used, so the checks
    // ask program instead.
    QTest::keyClick(menu.cmdExit, Qt::Key_Space);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(program.frmEng1.get(), nullptr);
    EXPECT_TRUE(ui::liveScreens().empty());
}

TEST_F(MenuTest, ExitDestroysTheMenuThenEndsTheRunClosingEveryScreen)
{
    menu::FrmEng1& menu = startOnMenu();
    menu.imgClass_Click(0);
    ASSERT_NE(program.frmFruits.get(), nullptr);
    ui::destroy(*program.frmFruits.get());
    // Puts Fruits up without a category click, so that a second screen is open when Exit runs and
    // no sound is involved.
    program.frmFruits.showModeless();
    const std::size_t before = fake.log.size();
    menu.cmdExit_Click();
    // The whole tail is compared: ending the run is the one entry added, so Exit sends the device
    // no command, not even Close.
    EXPECT_EQ(Lines(fake.log.begin() + static_cast<std::ptrdiff_t>(before), fake.log.end()), (Lines{"end of run"}));
    EXPECT_EQ(program.frmEng1.get(), nullptr);
    EXPECT_EQ(program.frmFruits.get(), nullptr);
}

TEST_F(MenuTest, TheMenuCarriesTheProgramIcon)
{
    menu::FrmEng1& menu = startOnMenu();
    // An icon without any image would give a null pixmap.
    EXPECT_FALSE(menu.windowIcon().pixmap(32, 32).isNull());
    EXPECT_FALSE(menu.windowIcon().pixmap(16, 16).isNull());
    EXPECT_EQ(menu.windowTitle(), "English Words");
    EXPECT_EQ(menu.palette().color(QPalette::Window), QColor(0, 128, 128));
}

} // namespace
