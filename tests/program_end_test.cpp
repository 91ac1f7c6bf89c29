// How screens go when the window system closes them (Alt+F4, a window
// list's close) and when the run ends, on the whole program with real
// widgets and the recording sound fake.
#include "screens/frm_fruits.h"
#include "welcome/frm_welcome.h"
#include "support/program_fixture.h"

namespace {

class ProgramEndTest : public ProgramTest {
protected:
    screens::FrmFruits& openFruits() { return openFromMenu(0, program.frmFruits); }

    static void closeFromWindowSystem(ui::Screen& screen) { screen.windowHandle()->close(); }

    // The run is over exactly when no screen is left to show.
    void expectEndOnlyWhenNothingShows()
    {
        EXPECT_EQ(ends, ui::liveScreens().empty() ? 1 : 0);
    }
};

TEST_F(ProgramEndTest, ClosingAWordScreenIsLikeReturn)
{
    screens::FrmFruits& fruits = openFruits();
    const std::size_t before = fake.log.size();
    closeFromWindowSystem(fruits);
    EXPECT_EQ(program.frmFruits.get(), nullptr);
    menu::FrmEng1* menu = program.frmEng1.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(ui::liveScreens().back(), menu);
    EXPECT_EQ(fake.log.size(), before) << "no sound command, no handler";
    EXPECT_EQ(ends, 0);

    // The menu goes on as before: a category speaks and opens its screen.
    fake.sound.addClip("class0.wav", 700);
    menu->imgClass_Click(0);
    ASSERT_FALSE(fake.sound.heard.empty());
    EXPECT_EQ(fake.sound.heard.back().file, "class0.wav");
    EXPECT_NE(program.frmFruits.get(), nullptr);
}

TEST_F(ProgramEndTest, ClosingTheMenuTakesTheWordScreenOnItAlong)
{
    screens::FrmFruits& fruits = openFruits();
    QPointer<screens::FrmFruits> watched(&fruits);
    closeFromWindowSystem(*program.frmEng1.get());
    EXPECT_EQ(program.frmEng1.get(), nullptr);
    EXPECT_EQ(program.frmFruits.get(), nullptr);
    EXPECT_FALSE(watched && watched->isVisible()) << "no word screen is left without its sound device";
    expectEndOnlyWhenNothingShows();
}

TEST_F(ProgramEndTest, AWordScreenLeftWithoutTheMenuNeitherBuildsItNorSpeaks)
{
    screens::FrmFruits& fruits = openFruits();
    fake.sound.addClip("fruit1.wav", 3000);
    ui::destroy(*program.frmEng1.get());
    ASSERT_NE(program.frmFruits.get(), nullptr);
    EXPECT_EQ(ends, 0) << "a screen still shows";

    const std::size_t before = fake.log.size();
    clickAt(fruits, fruits.imgFruit[1].geometry().center());
    EXPECT_EQ(program.frmEng1.get(), nullptr) << "the click built the menu again";
    EXPECT_EQ(fake.log.size(), before);
    EXPECT_TRUE(fake.sound.heard.empty());

    // The last screen on the display goes: the run ends with it.
    clickAt(fruits, fruits.cmdReturn->geometry().center());
    EXPECT_EQ(program.frmFruits.get(), nullptr);
    expectEndOnlyWhenNothingShows();
}

// Counts the paints of one widget and its children.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(ProgramEndTest, ScreensUnderAFullScreenOneDrawNothingUntilUncovered)
{
    screens::FrmFruits& fruits = openFruits();
    welcome::FrmWelcome* welcome = program.frmWelcome.get();
    menu::FrmEng1* menu = program.frmEng1.get();
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(fruits.updatesEnabled());
    EXPECT_FALSE(menu->updatesEnabled());
    EXPECT_FALSE(welcome->updatesEnabled());

    PaintCounter counter;
    for (QWidget* w : welcome->findChildren<QWidget*>())
        w->installEventFilter(&counter);
    welcome->installEventFilter(&counter);
    QTest::qWait(600); // three ticks of the welcome screen's animation
    EXPECT_EQ(counter.paints, 0) << "the covered welcome screen was drawn";

    fruits.cmdReturn_Click();
    EXPECT_TRUE(menu->updatesEnabled());
    EXPECT_FALSE(welcome->updatesEnabled()) << "the menu still covers it";

    closeFromWindowSystem(*menu);
    EXPECT_TRUE(welcome->updatesEnabled());
    QTest::qWait(600);
    EXPECT_GT(counter.paints, 0) << "the uncovered welcome screen is drawn again";
}

} // namespace
