// The welcome screen on real widgets with the recording sound fake and the
// virtual clock: its controls, its load, the tick's moves and frames, and
// the hand-over to the menu.
#include "support/program_fixture.h"
#include "welcome/frm_welcome.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

// Compares whole lines, so counting "Close" does not count "Close waited".
std::size_t count(const Lines& lines, const std::string& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// --- the arithmetic -------------------------------------------------------

TEST(WelcomeArithmetic, RoundingGoesHalfToEven)
{
    struct Case {
        double value;
        std::int32_t rounded;
    };
    // The ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and 15359.5 and 15360.5
    // both give 15360. Values just beside a tie go to the nearer number. Values beyond 32 bits
    // stop at the limits of the type, where a plain conversion would be undefined.
    for (const Case c : {Case{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                         {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {15359.5, 15360}, {15360.5, 15360},
                         {1e12, std::numeric_limits<std::int32_t>::max()},
                         {-1e12, std::numeric_limits<std::int32_t>::min()}}) {
        EXPECT_EQ(welcome::roundHalfEven(c.value), c.rounded) << c.value;
    }
}

TEST(WelcomeArithmetic, RemainderTakesTheDividendsSign)
{
    struct Case {
        std::int32_t dividend, divisor, remainder;
    };
    // The sign follows the dividend, as with the % of C++: -70 by 900 stays -70 and does not
    // become 830. The moves below depend on this for negative places.
    for (const Case c : {Case{-70, 900, -70}, {930, 900, 30}, {900, 900, 0}, {-930, 900, -30},
                         {-900, 900, 0}, {29, 900, 29}, {15390, 15360, 30}}) {
        EXPECT_EQ(welcome::remainderOf(c.dividend, c.divisor), c.remainder) << c.dividend << " by " << c.divisor;
    }
    // A zero divisor gives an empty result, so a caller can tell "no inner area" from a remainder
    // of 0.
    EXPECT_EQ(welcome::remainderOf(30, 0), std::nullopt) << "nothing to divide by";
}

// One move of a picture at (left, top) on an inner area of W x H twips.
struct MoveCase {
    const char* name;
    double left, top, W, H;
    float newLeft;
    std::int32_t newTop;
};

TEST(WelcomeArithmetic, OneTicksMove)
{
    // Twips at 15 to a pixel. The width is a multiple of the 30-twip step, so a left that starts
    // on the step's grid reaches the edge exactly and wraps to 0.
    constexpr double W = 15360, H = 11520; // 1024 x 768 pixels
    const MoveCase cases[] = {
        {"design place of the statue", 1440, 3840, W, H, 1470, 3840},
        {"design place of the flag", 3720, 4320, W, H, 3750, 4320},
        {"last left before the edge", W - 30, 3840, W, H, 0, 3840},
        {"a left of W wraps", W, 3840, W, H, 30, 3840},
        {"left beyond a narrower display", W + 500, 3840, W, H, 530, 3840},
        {"a negative left keeps its sign", -70, 3840, 900, H, -40, 3840},
        {"a half-twip left rounds to even", 1440.5, 3840, W, H, 1470, 3840},
        {"a half-twip left rounds to even, upward", 1441.5, 3840, W, H, 1472, 3840},
        {"a top of H + 480", 1440, H + 480, W, H, 1470, 480},
        {"a top of -100", 1440, -100, W, H, 1470, static_cast<std::int32_t>(H - 100)},
        {"a top of -(H + 480)", 1440, -(H + 480), W, H, 1470, -480},
        {"a top of -480 then", 1440, -480, W, H, 1470, static_cast<std::int32_t>(H - 480)},
        {"a top of 0", 1440, 0, W, H, 1470, 0},
        {"a top of H", 1440, H, W, H, 1470, 0},
        {"the design top on a low display stays in it", 1440, 4320, W, 4320, 1470, 0},
        {"an odd pixel width", 15330, 3840, 15345, H, 15, 3840},
        {"no inner width: the left stays", 1440, 3840, 0, H, 1440, 3840},
        {"no inner height: the top stays", 1440, 3840, W, 0, 1470, 3840},
        {"no inner area at all", 1440, 3840, 0, 0, 1440, 3840},
        {"an inner width under half a twip rounds to 0", 1440, 3840, 0.4, H, 1440, 3840},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected lefts are the remainder of left + 30 by W: 15330 on a width of 15345 gives
        // 15360 and so 15. The expected tops are the remainder of top + H by H, with the
        // dividend's sign: -100 gives H - 100, but -(H + 480) gives -480 and needs a second tick
        // to come back to H - 480. Where a size rounds to 0, that coordinate stays as it was,
        // without the 30.
        const welcome::TickMove to = welcome::tickMove(c.left, c.top, c.W, c.H);
        EXPECT_EQ(to.left, c.newLeft);
        EXPECT_EQ(to.top, c.newTop);
    }
}

// --- the screen -----------------------------------------------------------

class WelcomeTest : public ProgramTest {
protected:
    // The welcome screen built and loaded as at start, not displayed: its
    // timer ticks only when a test calls the tick.
    welcome::FrmWelcome& loaded(int widthPx = 1024, int heightPx = 768)
    {
        // The load happens within instance(): it reads the clock and starts the intro. A test that
        // needs a certain load time or a clip has to set them before it calls loaded().
        welcome::FrmWelcome& w = program.frmWelcome.instance();
        // The size sets the inner area that the ticks wrap at: 1024 by 768 pixels are 15360 by
        // 11520 twips.
        w.resize(widthPx, heightPx);
        return w;
    }

    // Starts over for the next case of a table: the program's screens go
    // and the log is emptied.
    void startOver()
    {
        for (ui::Screen* screen : ui::liveScreens())
            ui::destroy(*screen);
        // The destroyed screens go at a later event, and releasing their devices can still log a
        // "Close". Running those deletions before the log is cleared keeps such lines out of the
        // next case's counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The clock and the added clips are left as they are, so a case that depends on the time
        // has to set it itself before loading.
        fake.log.clear();
        fake.sound.heard.clear();
        fake.sound.opened.clear();
    }

    // The tick at a reading of the virtual clock.
    void tickAt(welcome::FrmWelcome& w, double ms)
    {
        // The handler is called directly, so a test can jump to 37 s without waiting, and a tick
        // comes at exactly the reading it names.
        fake.clock.nowMs = ms;
        w.Timer1_Timer();
    }
};

TEST_F(WelcomeTest, ControlsStandAsDesigned)
{
    welcome::FrmWelcome& w = loaded();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("English as a Second Language"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_FALSE(w.windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(w.Label1->caption(), QStringLiteral("Welcome to Zevizov Udezivuvor Aruduruz"));
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w.Label1->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(w.Label1->font().italic());
    // At least Black, so a heavier weight passes as well.
    EXPECT_GE(w.Label1->font().weight(), QFont::Black);
    // Points become pixels by 96 / 72: 30 pt gives 40 px, and the 8.25 pt of the button below
    // gives 11 px.
    EXPECT_EQ(w.Label1->font().pixelSize(), 40) << "30 pt at 96 dpi";
    EXPECT_EQ(w.cmdExit->font().pixelSize(), 11) << "8.25 pt at 96 dpi";

    struct Place {
        const char* name;
        double left, top, width, height;
        double gotLeft, gotTop, gotWidth, gotHeight;
    };
    // Generic over the control's type, so labels, buttons and image boxes fit in one table. It
    // reads the actual place at once, beside the wanted one.
    const auto at = [](const char* name, double l, double t, double wd, double h, const auto& c) {
        return Place{name, l, t, wd, h, c.left(), c.top(), c.width(), c.height()};
    };
    for (const Place& p : {at("Label1", 2280, 240, 5775, 3855, *w.Label1), at("cmdExit", 120, 240, 975, 360, *w.cmdExit),
                           at("cmdContinue", 8640, 240, 855, 360, *w.cmdContinue),
                           at("imgLib", 1440, 3840, 3765, 3045, *w.imgLib), at("imgFlag", 3720, 4320, 885, 885, *w.imgFlag),
                           at("imgLib1", 7080, 1320, 1125, 1125, *w.imgLib1), at("imgFlag2", 6960, 3960, 1125, 1125, *w.imgFlag2)}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.gotLeft, p.left);
        EXPECT_EQ(p.gotTop, p.top);
        EXPECT_EQ(p.gotWidth, p.width);
        EXPECT_EQ(p.gotHeight, p.height);
    }
    EXPECT_EQ(w.cmdExit->text(), QStringLiteral("Exit"));
    EXPECT_EQ(w.cmdContinue->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(w.imgLib->stretch());
    EXPECT_TRUE(w.imgFlag->stretch());
    // These four stay hidden and just hold the pictures that the ticks copy into imgLib and
    // imgFlag. Unstretched, their 75 pixels make the 1125 twips in the table above.
    for (ui::ImageBox* frame : {w.imgLib1, w.imgLib2, w.imgFlag1, w.imgFlag2}) {
        EXPECT_FALSE(frame->stretch());
        EXPECT_TRUE(frame->isHidden());
        EXPECT_EQ(frame->picture().size(), QSize(75, 75));
    }
    // The flag's box lies within the statue's and is drawn in front of it.
    const QWidgetList children = [&] {
        QWidgetList list;
        for (QObject* o : w.children())
            if (auto* widget = qobject_cast<QWidget*>(o))
                list.push_back(widget);
        return list;
    }();
    // The label's box ends at 4095 and the statue's begins at 3840, so they overlap and the statue
    // has to come later to be drawn over it.
    EXPECT_LT(children.indexOf(w.Label1), children.indexOf(w.imgLib));
    EXPECT_LT(children.indexOf(w.imgLib), children.indexOf(w.imgFlag));
}

TEST_F(WelcomeTest, ShownFocusIsOnExitAndContinueShowsBeyondTheDesignWidth)
{
    // Unlike loaded(), this shows the screen, so its real timer can tick whenever events are
    // processed.
    program.start();
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_NE(w, nullptr);
    // The focus widget is only meaningful once the window is active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdExit);
    EXPECT_TRUE(w->cmdContinue->isVisible());
    // The design place in pixels: 8640, 240, 855 and 360 twips divided by 15. The button starts at
    // 576, to the right of the 546 checked next, so it would be out of sight at the design width.
    EXPECT_EQ(w->cmdContinue->geometry(), QRect(576, 16, 57, 24));
    EXPECT_GT(w->width(), 546) << "maximized over the whole display";
    EXPECT_EQ(w->cmdContinue->left(), 8640) << "nothing moves when maximized";
    EXPECT_EQ(program.frmEng1.get(), nullptr) << "the menu waits for the hand-over";

    // The focused button answers the keyboard: the run ends, with no menu.
    QTest::keyClick(w->cmdExit, Qt::Key_Space);
    // The key press ended the screen, so the pointer w must not be used from here on.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(program.frmWelcome.get(), nullptr);
    EXPECT_EQ(program.frmEng1.get(), nullptr);
}

TEST_F(WelcomeTest, LoadSetsUpItsOwnDeviceAndStartsTheIntro)
{
    // A load time other than 0 shows that the screen measures from its own load. Measured from 0,
    // the tick at 38250 ms below would already hand over.
    fake.clock.nowMs = 1250;
    welcome::FrmWelcome& w = loaded();
    // The settings come before the file name and the opening. The opening is waited for and the
    // play is not, so the load returns while the intro sounds.
    EXPECT_EQ(fake.log, (Lines{"Notify=False", "Wait=True", "Shareable=False", "DeviceType=WaveAudio",
                               "FileName=/clips/moz21.wav", "Open waited", "Prev", "Play"}));
    EXPECT_EQ(w.switch1, 0);
    // startTime is this reading: the hand-over comes 37 s after it.
    tickAt(w, 1250 + 37000);
    EXPECT_EQ(program.frmEng1.get(), nullptr);
    tickAt(w, 1250 + 37200);
    EXPECT_NE(program.frmEng1.get(), nullptr);
}

TEST_F(WelcomeTest, MovingPicturesStartOnStatueFrameTwoAndFlagFrameOne)
{
    welcome::FrmWelcome& w = loaded();
    const QImage statue1 = w.imgLib1->picture(), statue2 = w.imgLib2->picture();
    const QImage flag1 = w.imgFlag1->picture(), flag2 = w.imgFlag2->picture();
    // If the two frames were equal, the comparisons below would pass whatever the ticks did.
    ASSERT_NE(statue1, statue2);
    ASSERT_NE(flag1, flag2);
    EXPECT_EQ(w.imgLib->picture(), statue2);
    EXPECT_EQ(w.imgFlag->picture(), flag1);

    // Then both change together at every tick: frame 2, 1, 2, 1, ...
    struct Frames {
        const QImage& statue;
        const QImage& flag;
    };
    // The statue already shows frame two at the start, so the first tick leaves its picture as it
    // is while the flag changes. From then on the two are in step.
    const Frames after[] = {{statue2, flag2}, {statue1, flag1}, {statue2, flag2}, {statue1, flag1}, {statue2, flag2}};
    for (std::size_t tick = 0; tick < std::size(after); ++tick) {
        w.Timer1_Timer();
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        EXPECT_EQ(w.imgLib->picture(), after[tick].statue);
        EXPECT_EQ(w.imgFlag->picture(), after[tick].flag);
    }
    // The frames keep their own pictures, and the moving boxes their size.
    EXPECT_EQ(w.imgLib1->picture(), statue1);
    EXPECT_EQ(w.imgFlag2->picture(), flag2);
    // The boxes are stretched, so taking on a 75-pixel frame must not shrink them to the frame's
    // size.
    EXPECT_EQ(w.imgLib->width(), 3765);
    EXPECT_EQ(w.imgFlag->height(), 885);
}

// The lefts that a picture takes tick by tick from its design left, until
// it has wrapped and gone on a few ticks.
std::vector<double> leftsOf(welcome::FrmWelcome& w, ui::ImageBox& picture, std::size_t ticks)
{
    std::vector<double> lefts;
    for (std::size_t i = 0; i < ticks; ++i) {
        // The clock is not advanced, so however many ticks a run takes, none of them reaches the
        // hand-over. Entry i is the left after tick i + 1, and the starting left is not in the
        // list.
        w.Timer1_Timer();
        lefts.push_back(picture.left());
    }
    return lefts;
}

TEST_F(WelcomeTest, LeftsRunUpByThirtyAndWrapAtTheInnerWidth)
{
    struct Case {
        int widthPx;
        // A pointer to the member and not to the picture itself, because each case builds its own
        // screen and the table exists before any of them.
        ui::ImageBox* welcome::FrmWelcome::*picture;
        double designLeft;
        std::vector<double> aroundTheEdge; // the last lefts of the run
    };
    // 1024 px: W = 15360, a multiple of 30.  1023 px: W = 15345, odd pixels.
    using welcome::FrmWelcome;
    const Case cases[] = {
        {1024, &FrmWelcome::imgLib, 1440, {15300, 15330, 0, 30, 60}},
        {1024, &FrmWelcome::imgFlag, 3720, {15300, 15330, 0, 30, 60}},
        {1023, &FrmWelcome::imgLib, 1440, {15300, 15330, 15, 45, 75}},
        {1023, &FrmWelcome::imgFlag, 3720, {15300, 15330, 15, 45, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthPx) + " px from " + std::to_string(c.designLeft));
        // Without this, loaded() would hand back the screen of the case before, with its pictures
        // already moved from their design places.
        startOver();
        welcome::FrmWelcome& w = loaded(c.widthPx, 768);
        const double W = c.widthPx * 15.0;
        ASSERT_EQ(w.innerWidth(), W);
        ui::ImageBox& picture = *(w.*c.picture);
        ASSERT_EQ(picture.left(), c.designLeft);
        // The tick at which the left is last below the edge (W - 15 or W - 30).
        const auto edge = static_cast<std::size_t>((c.aroundTheEdge[1] - c.designLeft) / 30);
        // For the statue at 1024 pixels edge is (15330 - 1440) / 30 = 463. The 466 lefts then end
        // with ticks 462 to 466: 15300, 15330, 0, 30, 60, which are two before the wrap and three
        // from it on.
        const std::vector<double> lefts = leftsOf(w, picture, edge + 3);
        for (std::size_t i = 0; i < edge; ++i)
            ASSERT_EQ(lefts[i], c.designLeft + 30.0 * static_cast<double>(i + 1)) << "tick " << i + 1;
        EXPECT_EQ(std::vector<double>(lefts.end() - 5, lefts.end()), c.aroundTheEdge);
        EXPECT_LT(*std::max_element(lefts.begin(), lefts.end()), W);
        EXPECT_EQ(w.imgLib->top(), 3840) << "the tops never change on a display this high";
        EXPECT_EQ(w.imgFlag->top(), 4320);
    }
}

TEST_F(WelcomeTest, OnAMultipleOfThirtyACycleTakesWOverThirtyTicks)
{
    welcome::FrmWelcome& w = loaded(800, 600); // W = 12000: 400 ticks a cycle
    const double start = w.imgLib->left();
    // 400 steps of 30 are exactly the 12000 twips of the width, so both pictures are back where
    // they began although they started at different lefts.
    for (int i = 0; i < 400; ++i)
        w.Timer1_Timer();
    EXPECT_EQ(w.imgLib->left(), start);
    EXPECT_EQ(w.imgFlag->left(), 3720);
}

TEST_F(WelcomeTest, ANarrowerDisplayBringsALeftBackByItsRemainder)
{
    welcome::FrmWelcome& w = loaded(1024, 768);
    const double W = w.innerWidth();
    // Stands for a picture that a wider display let go further. One tick adds 30 and takes off the
    // whole width, so the 500 beyond the edge becomes 530, and the picture is not sent to 0 or
    // held at the edge.
    w.imgLib->moveTo(W + 500, 3840);
    w.imgFlag->moveTo(W + 500, 4320);
    w.Timer1_Timer();
    EXPECT_EQ(w.imgLib->left(), 530);
    EXPECT_EQ(w.imgFlag->left(), 530);
}

TEST_F(WelcomeTest, TopsComeBackIntoTheInnerHeight)
{
    welcome::FrmWelcome& w = loaded(1024, 700); // H = 10500
    const double H = w.innerHeight();
    ASSERT_EQ(H, 10500);
    struct Case {
        double top;
        std::vector<double> after; // the top at the next ticks
    };
    // The length of after sets how many ticks a case runs, and the repeated last value shows that
    // the top has settled. With H = 10500, -10980 goes to -480, then to 10020, and stays there.
    for (const Case& c : {Case{H + 480, {480, 480}}, Case{-100, {H - 100, H - 100}},
                          Case{-(H + 480), {-480, H - 480, H - 480}}, Case{3840, {3840}}}) {
        SCOPED_TRACE(c.top);
        // Both coordinates are set again for each case, since the ticks of the case before have
        // moved the picture.
        w.imgLib->moveTo(1440, c.top);
        std::vector<double> tops;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            w.Timer1_Timer();
            tops.push_back(w.imgLib->top());
        }
        EXPECT_EQ(tops, c.after);
    }
}

TEST_F(WelcomeTest, NoInnerAreaLeavesThePicturesWhereTheyStandAndStillHandsOver)
{
    welcome::FrmWelcome& w = loaded();
    struct Case {
        int widthPx, heightPx;
        bool leftMoves, topMoves;
    };
    // A size of 0 stops just its own direction: with no width the top is still brought back, and
    // with no height the left still moves.
    for (const Case c : {Case{0, 768, false, true}, Case{1024, 0, true, false}, Case{0, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx));
        w.resize(c.widthPx, c.heightPx);
        ASSERT_EQ(w.innerWidth(), c.widthPx * 15.0);
        ASSERT_EQ(w.innerHeight(), c.heightPx * 15.0);
        w.imgLib->moveTo(1440, 12000); // below a 768-px display: its top would change
        const QImage before = w.imgFlag->picture();
        w.Timer1_Timer();
        EXPECT_EQ(w.imgLib->left(), c.leftMoves ? 1470 : 1440);
        // On a height of 11520 twips the 12000 comes back to 480.
        EXPECT_EQ(w.imgLib->top(), c.topMoves ? 12000 - 11520 : 12000);
        EXPECT_NE(w.imgFlag->picture(), before) << "the frames still change";
    }
    // The window is still 0 by 0 from the last case, so the hand-over is shown not to depend on
    // the tick having any area to move in.
    tickAt(w, 37500);
    EXPECT_EQ(w.switch1, 1);
    EXPECT_NE(program.frmEng1.get(), nullptr) << "the hand-over still comes";
}

TEST_F(WelcomeTest, HandsOverAtTheFirstTickMoreThanThirtySevenSecondsAfterTheLoad)
{
    struct Case {
        const char* name;
        double loadMs;
        // The reading is rounded to the nearest float, so what counts is half a step. Near 37 s
        // that is about 1.9 us: 1 us past still reads as 37 s, and 2 us past reads as the next
        // number up. Near 1037 s the turn lies at about 61 us, between the 50 and 70 of the last
        // two cases.
        double tickMs;
        bool handsOver;
    };
    // Readings are single precision: near 37 s a float steps by 3.8 us,
    // near 1037 s by 61 us.
    const Case cases[] = {
        {"well before", 0, 20000, false},
        {"just before", 0, 36999, false},
        {"at 37 s exactly", 0, 37000, false},
        {"a microsecond later reads as 37 s", 0, 37000.001, false},
        {"two microseconds later reads past it", 0, 37000.002, true},
        {"the first tick after", 0, 37200, true},
        {"a late load, at the sum exactly", 300, 37300, false},
        {"a late load, just past the sum", 300, 37300.002, true},
        {"a long-running clock, 50 us past", 1000000, 1037000.05, false},
        {"a long-running clock, 70 us past", 1000000, 1037000.07, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The load takes its start time from this reading, so the clock is set before the screen
        // is built.
        fake.clock.nowMs = c.loadMs;
        welcome::FrmWelcome& w = loaded();
        tickAt(w, c.tickMs);
        EXPECT_EQ(w.switch1, c.handsOver ? 1 : 0);
        EXPECT_EQ(program.frmEng1.get() != nullptr, c.handsOver);
        // The count of 0 holds because startOver cleared the log after the last case's devices had
        // been released.
        EXPECT_EQ(count(fake.log, "Close"), c.handsOver ? 1u : 0u);
    }
}

TEST_F(WelcomeTest, TheHandOverComesOnceAndTheTicksGoOnBeneathTheMenu)
{
    // Longer than the 37.2 s until the hand-over, so that a cut by the hand-over can be told from
    // an intro that ended by itself.
    fake.sound.addClip("moz21.wav", 60000);
    welcome::FrmWelcome& w = loaded();
    // The last tick of this loop is at 37000 ms exactly, which does not hand over yet.
    for (double ms = 200; ms <= 37000; ms += 200)
        tickAt(w, ms);
    EXPECT_EQ(program.frmEng1.get(), nullptr);
    tickAt(w, 37200);
    menu::FrmEng1* menu = program.frmEng1.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ui::liveScreens(), (std::vector<ui::Screen*>{&w, menu})) << "the welcome screen stays beneath";
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].file, "moz21.wav");
    // The screen was loaded with the clock at 0, so the time heard equals the reading of the tick
    // that stopped the intro.
    EXPECT_EQ(fake.sound.heard[0].ms, 37200) << "a longer intro is cut at the hand-over";

    const double left = w.imgLib->left();
    const QImage frame = w.imgLib->picture();
    for (double ms = 37400; ms <= 60000; ms += 200)
        tickAt(w, ms);
    EXPECT_EQ(count(fake.log, "Close"), 1u);
    // A device's set-up writes Notify=False once, so the two are the welcome screen's and the
    // menu's. A second menu would make a third.
    EXPECT_EQ(count(fake.log, "Notify=False"), 2u) << "the menu is loaded once";
    EXPECT_EQ(program.frmEng1.get(), menu);
    // The loop above made 114 ticks, an even number, after which the statue shows the same frame
    // as before it. This one more makes the frame differ, as checked below.
    w.Timer1_Timer();
    EXPECT_NE(w.imgLib->left(), left) << "the pictures move on beneath the menu";
    EXPECT_NE(w.imgLib->picture(), frame);
}

TEST_F(WelcomeTest, ContinueBeforeThirtySevenSecondsMeansNoTickEverHandsOver)
{
    fake.sound.addClip("moz21.wav", 20000);
    program.start();
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Far from 37 s, so the hand-over that follows can only come from the click.
    fake.clock.nowMs = 10000;
    clickAt(*w, w->cmdContinue->geometry().center());
    menu::FrmEng1* menu = program.frmEng1.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(w->switch1, 1);
    EXPECT_EQ(ui::liveScreens().back(), menu);
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 10000) << "Continue stops the intro";

    // The ticks run well past 37 s after the load. Continue has set switch1 to 1, and that keeps
    // them from closing the device or loading the menu again.
    for (double ms = 10200; ms <= 80000; ms += 200)
        tickAt(*w, ms);
    EXPECT_EQ(count(fake.log, "Close"), 1u);
    EXPECT_EQ(count(fake.log, "Notify=False"), 2u) << "the menu is loaded once";
    EXPECT_EQ(program.frmEng1.get(), menu);
    EXPECT_EQ(w->switch1, 1);
}

TEST_F(WelcomeTest, ContinueLooksNotAtSwitch1AndShowsAMenuThatIsGoneAfresh)
{
    welcome::FrmWelcome& w = loaded();
    w.cmdContinue_Click();
    menu::FrmEng1* first = program.frmEng1.get();
    ASSERT_NE(first, nullptr);
    ui::destroy(*first); // as a close request from the window system does
    // The deletion is carried out now, so that the second Continue meets a program with no menu
    // left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program.frmEng1.get(), nullptr);
    // switch1 is already 1 from the first Continue. The click must still bring a menu, unlike a
    // tick, which hands over once.
    w.cmdContinue_Click();
    EXPECT_NE(program.frmEng1.get(), nullptr) << "created anew";
    EXPECT_EQ(w.switch1, 1);
    EXPECT_EQ(count(fake.log, "Notify=False"), 3u) << "the welcome device's set-up and two menus'";
}

TEST_F(WelcomeTest, ContinueAfterTheIntroHasEndedOnlyClosesTheDevice)
{
    fake.sound.addClip("moz21.wav", 5000);
    welcome::FrmWelcome& w = loaded();
    // The clock is moved past the clip's 5000 ms, so the intro is over before the close comes and
    // the close cuts nothing.
    fake.clock.nowMs = 8000;
    w.cmdContinue_Click();
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 5000) << "heard whole";
    EXPECT_NE(program.frmEng1.get(), nullptr);
}

// A sound backend that notes switch1 at every "Close" and at the menu's
// first member write, on the recording fake.
class SwitchProbe : public sound::SoundBackend {
public:
    SwitchProbe(fake::RecordingSound& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}
    // Null until the test sets it. Notes taken while it is null carry no switch1, so devices may
    // be used before the program exists.
    app::Program* program = nullptr;

    std::unique_ptr<sound::WaveDevice> newDevice() override
    {
        // Wraps a device of the fake and numbers it by order of creation. This order is what tells
        // the devices apart, so the welcome screen's must be made first.
        return std::make_unique<Device>(*this, inner_.newDevice(), ++devices_);
    }

private:
    class Device : public sound::WaveDevice {
    public:
        Device(SwitchProbe& probe, std::unique_ptr<sound::WaveDevice> inner, int number)
            : probe_(probe), inner_(std::move(inner)), name_(number == 1 ? "welcome " : "menu ")
        {
        }
        void memberWritten(std::string_view member, std::string_view value) override
        {
            // Each set-up writes Notify once and before its other members, so this notes a set-up
            // exactly once, at its start.
            if (member == "Notify")
                probe_.note(name_ + "set-up");
            // Passed on like the other calls, so the fake behaves as it does without the probe.
            inner_->memberWritten(member, value);
        }
        void open(const std::string& path, bool wait) override { inner_->open(path, wait); }
        void prev(bool wait) override { inner_->prev(wait); }
        void play(bool wait) override { inner_->play(wait); }
        void close(bool wait) override
        {
            // Noted before the call is passed on, so the line shows switch1 as it stood when the
            // close was asked for.
            probe_.note(name_ + "Close");
            inner_->close(wait);
        }

    private:
        SwitchProbe& probe_;
        std::unique_ptr<sound::WaveDevice> inner_;
        std::string name_;
    };

    void note(const std::string& what)
    {
        // The screen is looked up at each note and not kept, as it can be gone by the time a
        // device is released.
        welcome::FrmWelcome* w = program ? program->frmWelcome.get() : nullptr;
        log_.push_back(what + (w ? " switch1=" + std::to_string(w->switch1) : ""));
    }

    fake::RecordingSound& inner_;
    std::vector<std::string>& log_;
    int devices_ = 0;
};

TEST(WelcomeHandOver, Switch1IsSetBeforeCloseOnTheTickAndAfterItOnContinue)
{
    struct Case {
        const char* name;
        bool byTick;
        Lines notes;
    };
    // The tick sets switch1 before it closes the device, so the close already sees 1. Continue
    // closes first and sees 0. In both ways the value is 1 by the time the menu sets up its
    // device.
    const Case cases[] = {
        {"the tick's hand-over", true, {"welcome Close switch1=1", "menu set-up switch1=1"}},
        {"Continue", false, {"welcome Close switch1=0", "menu set-up switch1=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::Platform fake;
        Lines notes;
        // The probe keeps references to the fake's sound and to notes, so both are declared before
        // it and outlive it. A new probe for each case starts the device numbers over.
        SwitchProbe probe(fake.sound, notes);
        app::Platform platform{probe, fake.pause, fake.clock, "/clips"};
        {
            app::Program program(platform);
            probe.program = &program;
            welcome::FrmWelcome& w = program.frmWelcome.instance();
            notes.clear(); // the welcome device's own set-up
            // The tick needs a reading beyond 37 s to hand over, while Continue does so at any
            // time.
            fake.clock.nowMs = c.byTick ? 37200 : 1000;
            if (c.byTick)
                w.Timer1_Timer();
            else
                w.cmdContinue_Click();
            EXPECT_EQ(notes, c.notes);
            // Releasing devices can still log a close. With the pointer cleared, such a note no
            // longer looks into a program that is being taken down.
            probe.program = nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(WelcomeTest, AMissingIntroGivesASilentWorkingScreenThatStillHandsOver)
{
    program.start(); // no moz21.wav among the clips
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The attempt to open is recorded although no such clip was added, so this shows that the
    // screen did ask for its intro.
    EXPECT_EQ(fake.sound.opened, (Lines{"/clips/moz21.wav"}));
    // The screen is displayed and its timer runs. The test processes no events between this
    // reading and the direct tick, so the move below is that one tick's 30.
    const double left = w->imgLib->left();
    tickAt(*w, 200);
    EXPECT_EQ(w->imgLib->left(), left + 30) << "the pictures move";
    tickAt(*w, 37200);
    EXPECT_NE(program.frmEng1.get(), nullptr);
    EXPECT_EQ(w->switch1, 1);
    EXPECT_TRUE(fake.sound.heard.empty()) << "nothing sounded";
    EXPECT_EQ(ends, 0);
}

TEST_F(WelcomeTest, ExitClosesTheDeviceAndEndsTheRunWithoutTheMenu)
{
    fake.sound.addClip("moz21.wav", 60000);
    program.start();
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The screen was loaded at 0, so 3000 ms of the intro have been heard when Exit is clicked.
    fake.clock.nowMs = 3000;
    const std::size_t before = fake.log.size();
    clickAt(*w, w->cmdExit->geometry().center());
    // (A "Close" after these is the device's release when the screen's
    // object goes, later.)
    ASSERT_GE(fake.log.size(), before + 2);
    // The device is closed before the end of the run is announced, so the intro is silent by then.
    // Just the first two lines are compared, because a later release may add another.
    EXPECT_EQ(Lines(fake.log.begin() + static_cast<std::ptrdiff_t>(before),
                    fake.log.begin() + static_cast<std::ptrdiff_t>(before + 2)),
              (Lines{"Close", "end of run"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(program.frmWelcome.get(), nullptr);
    EXPECT_EQ(program.frmEng1.get(), nullptr) << "the menu is never created";
    EXPECT_TRUE(ui::liveScreens().empty());
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 3000) << "the intro stops";
}

TEST_F(WelcomeTest, AHeldThreadHoldsTheTicksAndAtMostOneFollows)
{
    program.start();
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const double left = w->imgLib->left();
    // A sleeping thread runs no event loop, so the timer's events cannot be delivered, however
    // many intervals pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // five ticks fall due
    EXPECT_EQ(w->imgLib->left(), left) << "no tick while the thread is held";
    // Now events are processed again. Qt does not queue a timeout for each interval missed, so the
    // overdue ones arrive as one. The wait is kept below the 200 ms interval to leave little room
    // for a further tick.
    QTest::qWait(100);
    EXPECT_EQ(w->imgLib->left(), left + 30) << "one tick follows, not five";
}

TEST_F(WelcomeTest, TheRealTimerTicksEveryTwoHundredMilliseconds)
{
    program.start();
    welcome::FrmWelcome* w = program.frmWelcome.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const double left = w->imgLib->left();
    // Here real time passes while events are processed, unlike the sleep in the test before.
    QTest::qWait(1100);
    // Each tick moves the statue by 30 twips, so the distance gives the number of ticks. From 1440
    // a few ticks stay far from the edge, and no wrap disturbs the division.
    const double ticks = (w->imgLib->left() - left) / 30;
    // About five ticks fall into 1100 ms. The bounds are wide because a loaded machine may deliver
    // them late or run some together.
    EXPECT_GE(ticks, 2) << "the timer runs from the screen's creation";
    EXPECT_LE(ticks, 6);
    // The screen reads the virtual clock, which stands still here, so real waiting does not bring
    // the hand-over nearer.
    EXPECT_EQ(program.frmEng1.get(), nullptr) << "no hand-over before 37 s of the clock";
}

} // namespace
