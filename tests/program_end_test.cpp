// How screens go when the window system closes them (Alt+F4, a window
// list's close) and when the run ends, on the whole program with real
// widgets and the recording sound fake.
#include "screens/frm_fruits.h"
#include "support/program_fixture.h"

namespace {

class ProgramEndTest : public ProgramTest {
protected:
    screens::FrmFruits& openFruits()
    {
        startOnMenu().imgClass_Click(0);
        screens::FrmFruits* fruits = program.frmFruits.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fruits));
        return *fruits;
    }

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

} // namespace
