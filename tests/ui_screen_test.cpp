// The screen model on real Qt widgets (offscreen): life of a screen, focus,
// the corner layout, the image box rule, modal display and the end of a run.
#include "ui/screen.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Shared by every TestScreen in the process, so entries from two screens look alike; a test that
// cares which one spoke clears the list first or clicks only one of them.
std::vector<std::string> events;

// Places and sizes are in twips, 15 to a pixel: the design's left of 1140 is pixel 76. A maximized
// screen takes the display's size instead of the design's.
ui::ScreenTraits testTraits(ui::WindowState state)
{
    return {
        .caption = QStringLiteral("Test"),
        .design = {1140, 1515, 8430, 4140},
        .border = ui::Border::None,
        .state = state,
        .taskBarButton = false,
        .background = QColor(0, 128, 128),
        .font = ui::FontSpec{"MS Sans Serif", 9.75},
        .programIcon = false,
    };
}

// A screen with two buttons, a picture array, a timer and a logging handler
// for every event.
class TestScreen : public ui::Screen {
public:
    // Every rectangle is left, top, width and height in twips. The place given to the first button
    // holds only until a resize, when Form_Resize moves it to the corner; the second button and
    // the pictures stay where they are put here.
    explicit TestScreen(ui::WindowState state = ui::WindowState::Maximized)
        : ui::Screen(testTraits(state)),
          first(new ui::CommandButton(this, "First", {8040, 6240, 855, 375})),
          second(new ui::CommandButton(this, "Second", {480, 120, 975, 375})),
          timer(new ui::Timer(this, 20))
    {
        pictures.add(this, ui::Rect{360, 720, 1455, 1215}, false);
        pictures.add(this, ui::Rect{2160, 720, 1455, 1215}, false);
        pictures.onClick = [](std::int16_t index) { events.push_back("picture " + std::to_string(index)); };
        first->onClick = [] { events.push_back("first"); };
        second->onClick = [] { events.push_back("second"); };
        // Ticks are counted and not logged, so a test can require an empty event list while timers
        // are running.
        timer->onTimer = [this] { ++ticks; };
        setTabOrder({first, second});
    }

    // Visibility goes into the entry because the order of loading and showing is itself under
    // test.
    void Form_Load() override { events.push_back(std::string("load visible=") + (isVisible() ? "1" : "0")); }
    void Form_Resize() override
    {
        // The width is logged in twips, so a window 800 pixels wide gives 12000.
        events.push_back(std::string("resize visible=") + (isVisible() ? "1" : "0") +
                         " width=" + std::to_string(static_cast<int>(outerWidth())));
        ui::cornerLayout(*this, *first);
    }

    ui::CommandButton* first;
    ui::CommandButton* second;
    ui::ControlArray<ui::ImageBox> pictures;
    ui::Timer* timer;
    int ticks = 0;
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        ui::setEndOfRun([this] { ++ends; });
    }
    void TearDown() override
    {
        // The handler set in SetUp holds a pointer to this fixture, which is about to go, so it is
        // replaced by one that holds nothing.
        ui::setEndOfRun([] { QCoreApplication::exit(0); });
        // Qt delivers a deferred delete from an event loop or on an explicit request like this
        // one. Without it a destroyed screen could live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class S = TestScreen>
    ui::ScreenSlot<S> slot()
    {
        // Returned as a temporary, so the slot is built directly in the caller's variable and is
        // never copied or moved. The screen itself is made by the function inside, when the slot
        // needs one.
        return ui::ScreenSlot<S>([] { return new S(); });
    }

    int ends = 0;
};

TEST_F(ScreenTest, LoadRunsBeforeDisplayAndResizeOnceDisplayedAtFullSize)
{
    auto s = slot();
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    const QSize display = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "load visible=0");
    // The expected width is the display's in twips, the unit Form_Resize logs.
    const std::string fullSize = "resize visible=1 width=" + std::to_string(display.width() * 15);
    // Looks through the whole list, so resizes at other widths on the way to full size are
    // allowed.
    EXPECT_NE(std::find(events.begin(), events.end(), fullSize), events.end()) << events.back();
    // Nothing resized before the screen showed.
    for (const auto& e : events)
        EXPECT_NE(e.rfind("resize visible=0", 0), 0u) << e;
    EXPECT_EQ(s.get()->geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST_F(ScreenTest, FocusStartsOnTheFirstButtonAndOnlyButtonsTakeIt)
{
    auto s = slot();
    s.showModeless();
    // Waits for the window to be active, not just exposed: Qt reports a focus widget only while
    // one of the program's windows has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
    TestScreen* screen = s.get();
    EXPECT_EQ(QApplication::focusWidget(), screen->first);
    QTest::keyClick(screen, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->second);
    EXPECT_EQ(screen->pictures[0].focusPolicy(), Qt::NoFocus);

    // A keyboard press of the focused button is its Click: Space and Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Sent to whatever holds the focus, so the count of 2 below also shows that Space left the
    // focus on the second button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(std::count(events.begin(), events.end(), "second"), 2);
}

TEST_F(ScreenTest, CornerButtonSitsSixtyTwipsFromTheCornerWithoutClamping)
{
    auto s = slot();
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    TestScreen* screen = s.get();
    // Leaves the maximized state, so that the sizes set below are the ones the screen gets.
    screen->setWindowState(Qt::WindowNoState);

    struct Case {
        int width, height; // pixels
    };
    // At 640 x 480 the screen is 9600 x 7200 twips, which puts the button at 8685, 6765, or pixel
    // 579, 451. The 40 x 20 case must stay last, because the checks after the loop read the
    // position it leaves behind.
    for (const Case c : {Case{640, 480}, Case{1024, 768}, Case{1366, 768}, Case{1919, 1081}, Case{40, 20}}) {
        screen->setGeometry(0, 0, c.width, c.height);
        // Delivers what the new geometry has posted, so that the corner layout has run before the
        // positions are read.
        QCoreApplication::processEvents();
        const double w = c.width * 15.0, h = c.height * 15.0;
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(screen->first->left(), w - 855 - 60);
        EXPECT_EQ(screen->first->top(), h - 375 - 60);
        EXPECT_EQ(screen->first->width(), 855);
        EXPECT_EQ(screen->first->height(), 375);
        // The widget's own pixel position must follow the twips, not just the stored numbers.
        EXPECT_EQ(screen->first->x(), ui::toPixels(w - 855 - 60));
        // Nothing else moves.
        EXPECT_EQ(screen->second->left(), 480);
        EXPECT_EQ(screen->pictures[1].left(), 2160);
    }
    // The display narrower than the button: the left goes below 0.
    EXPECT_EQ(screen->first->left(), 600.0 - 855 - 60);
    // 600 - 855 - 60 is -315 twips, 21 pixels left of the screen's edge.
    EXPECT_LT(screen->first->x(), 0);
}

TEST_F(ScreenTest, UnstretchedBoxTakesItsPictureSizeAndKeepsItsPlace)
{
    auto s = slot();
    // Makes the screen without showing it; sizes and places can be read from it all the same.
    TestScreen& screen = s.instance();
    ui::ImageBox& box = screen.pictures[0];
    EXPECT_EQ(box.width(), 1455);
    EXPECT_EQ(box.height(), 1215);

    // Larger than the box's design of 97 x 81 pixels, so both sides have to change: 108 x 105
    // pixels are 1620 x 1575 twips.
    QImage picture(108, 105, QImage::Format_Indexed8);
    picture.setColorCount(1);
    picture.setColor(0, qRgb(255, 255, 255));
    picture.fill(0);
    box.setPicture(picture);
    EXPECT_EQ(box.width(), 1620);
    EXPECT_EQ(box.height(), 1575);
    EXPECT_EQ(box.left(), 360);
    EXPECT_EQ(box.top(), 720);
    // The same box in pixels: 360 and 720 twips are 24 and 48.
    EXPECT_EQ(box.geometry(), QRect(24, 48, 108, 105));

    // A stretched box keeps its size and scales what it is given.
    ui::ImageBox stretched(&screen, {0, 0, 1425, 1425}, true, picture);
    EXPECT_EQ(stretched.width(), 1425);
    // 1425 twips are 95 pixels, although the picture is 108 x 105.
    EXPECT_EQ(stretched.size(), QSize(95, 95));
}

// What a box draws: its picture pixel for pixel, or scaled to the box when
// it stretches, and a new picture once it is given one.
TEST_F(ScreenTest, ImageBoxDrawsItsPictureAtPixelSizeOrStretched)
{
    auto s = slot();
    TestScreen& screen = s.instance();
    // Paints colour a in the top left and bottom right quarters and b in the other two. A picture
    // that is flipped one way, shifted or drawn in part then differs from the one expected.
    const auto quarters = [](int w, int h, QRgb a, QRgb b) {
        QImage picture(w, h, QImage::Format_Indexed8);
        picture.setColorCount(2);
        picture.setColor(0, a);
        picture.setColor(1, b);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, (x < w / 2) == (y < h / 2) ? 0 : 1);
        return picture;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);

    ui::ImageBox& box = screen.pictures[0];
    const QImage first = quarters(40, 30, red, blue);
    box.setPicture(first);
    // QImage's comparison also takes the format into account, so the indexed picture and the
    // grabbed one are both brought to RGB32 first.
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), first.convertToFormat(QImage::Format_RGB32));
    // Narrower and taller than the first one, so the box has to shrink one way and grow the other.
    const QImage second = quarters(20, 50, green, red);
    box.setPicture(second);
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), second.convertToFormat(QImage::Format_RGB32))
        << "the box draws the picture it was last given";

    ui::ImageBox stretched(&screen, {0, 0, 1500, 600}, true, first); // 100 x 40 pixels
    const QImage drawn = stretched.grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(100, 40));
    // The quarters now meet at x = 50 and y = 20. The points read lie well inside them, where
    // blending along the edges cannot change a colour.
    EXPECT_EQ(drawn.pixel(10, 5), red);
    EXPECT_EQ(drawn.pixel(90, 5), blue);
    EXPECT_EQ(drawn.pixel(10, 35), blue);
    EXPECT_EQ(drawn.pixel(90, 35), red);

    // Taking turns between two pictures, as an animation does: each turn
    // draws the picture just given, at the box's size of the moment, and a
    // picture changed since it was last drawn is drawn as it is now.
    const QImage other = quarters(8, 8, green, red);
    // Differs from first in one colour table entry only. Size and pixel indexes are the same, so a
    // drawing kept from first and told apart by those alone would show red where green is due.
    QImage edited = first;
    edited.setColor(0, green);
    struct Turn {
        const QImage* picture;
        QSize size;
        QRgb topLeft, topRight;
    };
    // Three turns at one size, then the size changes between turns, then the edited copy follows
    // the picture it was made from, and last the first picture returns at the earlier size. A
    // scaled drawing kept too long shows a wrong colour in at least one turn.
    for (const Turn& turn : {Turn{&other, {100, 40}, green, red}, Turn{&first, {100, 40}, red, blue},
                             Turn{&other, {100, 40}, green, red}, Turn{&first, {60, 90}, red, blue},
                             Turn{&other, {60, 90}, green, red}, Turn{&first, {60, 90}, red, blue},
                             Turn{&edited, {60, 90}, green, blue}, Turn{&first, {100, 40}, red, blue}}) {
        // Set in pixels on the widget itself and before the picture, so the drawing has to fit the
        // size the box has now.
        stretched.resize(turn.size);
        stretched.setPicture(*turn.picture);
        const QImage turnDrawn = stretched.grab().toImage();
        ASSERT_EQ(turnDrawn.size(), turn.size);
        EXPECT_EQ(turnDrawn.pixel(5, 5), turn.topLeft) << turn.size.width() << " x " << turn.size.height();
        EXPECT_EQ(turnDrawn.pixel(turn.size.width() - 5, 5), turn.topRight);
    }
}

// Threads of Qt's pool alive in this process.
int pooledThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // A thread that ends during the walk leaves the name empty and counts as 0.
        count += name.rfind("Thread (pooled)", 0) == 0 ? 1 : 0;
    }
    return count;
}

// Boxes partly covered by a neighbour, as pictures and their words are:
// drawing them starts no thread.
TEST_F(ScreenTest, PicturesAreDrawnWithoutThreads)
{
    // The count covers the whole process, so pool threads left by an earlier test would make the
    // final check meaningless. The test stops here in that case.
    ASSERT_EQ(pooledThreads(), 0) << "a thread pool already runs; nothing to tell";
    auto s = slot();
    TestScreen& screen = s.instance();
    QImage picture(120, 110, QImage::Format_Indexed8);
    picture.setColorCount(1);
    picture.setColor(0, qRgb(200, 30, 30));
    picture.fill(0);
    screen.pictures[0].setPicture(picture);
    // Spans 5000 to 8000 across and 720 to 3120 down, in twips. The second label starts at 7000,
    // 2720 and so covers its bottom right corner; the first label lies over the right part of the
    // unstretched picture in the same way.
    ui::ImageBox stretched(&screen, {5000, 720, 3000, 2400}, true, picture);
    new ui::Label(&screen, QStringLiteral("over it"), {360 + 900, 720 + 900, 1500, 600});
    new ui::Label(&screen, QStringLiteral("over that"), {5000 + 2000, 720 + 2000, 1500, 600});
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Draws at once instead of waiting for the event loop, so painting has surely happened before
    // the threads are counted.
    screen.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(pooledThreads(), 0);
}

TEST_F(ScreenTest, ClicksReachTheArrayWithTheMembersIndexAlsoWithoutPicture)
{
    auto s = slot();
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    TestScreen* screen = s.get();
    // The second member is clicked first, so an index that merely counted clicks would come out
    // wrong.
    QTest::mouseClick(&screen->pictures[1], Qt::LeftButton);
    QTest::mouseClick(&screen->pictures[0], Qt::LeftButton);
    // A quick second click comes as press, release, double click, release:
    // it counts twice.
    QTest::mouseClick(&screen->pictures[0], Qt::LeftButton);
    QTest::mouseDClick(&screen->pictures[0], Qt::LeftButton);
    QTest::mouseRelease(&screen->pictures[0], Qt::LeftButton);
    // A press that is released elsewhere is no click.
    QTest::mousePress(&screen->pictures[1], Qt::LeftButton);
    // The release point is in the box's own coordinates, and the box is only 97 x 81 pixels.
    QTest::mouseRelease(&screen->pictures[1], Qt::LeftButton, {}, QPoint(500, 500));
    std::vector<std::string> clicks;
    // Loading and resizing log to the same list, so only the picture entries are compared.
    std::copy_if(events.begin(), events.end(), std::back_inserter(clicks),
                 [](const std::string& e) { return e.rfind("picture", 0) == 0; });
    EXPECT_EQ(clicks, (std::vector<std::string>{"picture 1", "picture 0", "picture 0", "picture 0"}));
}

TEST_F(ScreenTest, DestroyedScreenShownAgainIsBuiltAfreshFromItsDesign)
{
    auto s = slot();
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    TestScreen* first = s.get();
    // The picture and the button's place are both changed from the design, so anything carried
    // over to the next screen shows in the checks at the end.
    first->pictures[0].setPicture(QImage(10, 10, QImage::Format_RGB32));
    first->second->moveTo(0, 0);
    QPointer<TestScreen> gone(first);

    ui::destroy(*first);
    EXPECT_EQ(s.get(), nullptr);
    // The slot is already empty, but the object lives until its deferred delete is delivered
    // below, so the pointer can still be used here.
    EXPECT_FALSE(first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    events.clear();
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    TestScreen* again = s.get();
    EXPECT_EQ(events.front(), "load visible=0");
    EXPECT_EQ(again->pictures[0].width(), 1455);
    EXPECT_TRUE(again->pictures[0].picture().isNull());
    EXPECT_EQ(again->second->left(), 480);
    // The new screen has also been through its own resize: the button sits in the corner and not
    // at its design place.
    EXPECT_EQ(again->first->left(), again->outerWidth() - 855 - 60);
}

TEST_F(ScreenTest, ShowingAScreenThatExistsOnlyBringsItToTheFront)
{
    auto a = slot();
    auto b = slot();
    a.showModeless();
    b.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    TestScreen* first = a.get();
    // From here on, a load entry could only come from the second showing.
    events.clear();
    a.showModeless();
    EXPECT_EQ(a.get(), first);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const std::string& e) { return e.rfind("load", 0) == 0; }));
    // The list runs from the bottom screen to the top one, so its back is the screen in front.
    EXPECT_EQ(ui::liveScreens().back(), first);

    // Destroying the top one uncovers the one beneath.
    ui::destroy(*first);
    EXPECT_EQ(ui::liveScreens().back(), b.get());
}

TEST_F(ScreenTest, ModalScreenBlocksOtherScreensWhileTheirTimersTickAndReturnsWhenDestroyed)
{
    auto beneath = slot();
    beneath.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(beneath.get()));
    TestScreen* menu = beneath.get();

    auto dialog = ui::ScreenSlot<TestScreen>([] { return new TestScreen(ui::WindowState::Normal); });
    int ticksBefore = -1, ticksDuring = -1;
    bool destroyed = false;
    // Both timers are set before showModal, which does not return until the dialog is gone; they
    // fire in the event loop that runs meanwhile.
    QTimer::singleShot(50, [&] {
        ticksBefore = menu->ticks;
        // Clicks through the window, as a user makes them.
        const QPoint onButton = menu->second->geometry().center();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, onButton);
        const QPoint onPicture = menu->pictures[0].geometry().center();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, onPicture);
    });
    // Comes 350 ms after the first reading, many periods of the 20 ms timer, so a slow machine
    // still sees a tick.
    QTimer::singleShot(400, [&] {
        ticksDuring = menu->ticks;
        ui::destroy(*dialog.get());
        destroyed = true;
    });
    dialog.showModal();

    EXPECT_TRUE(destroyed) << "show modal returned before its screen was destroyed";
    EXPECT_EQ(dialog.get(), nullptr);
    // Also fails if the first timer's reading was never overtaken, since both start at -1.
    EXPECT_GT(ticksDuring, ticksBefore) << "timers beneath a modal screen keep ticking";
    EXPECT_EQ(std::count(events.begin(), events.end(), "second"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "picture 0"), 0);

    // Once the modal screen is gone the one beneath takes input again.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->second->geometry().center());
    EXPECT_EQ(std::count(events.begin(), events.end(), "second"), 1);
}

// Keeps an object alive past its deleteLater, so that a test can watch what
// is left of it; the test deletes it itself.
class KeepAlive : public QObject {
public:
    // Returning true keeps the event from the object; every other event passes, timer events
    // included.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::DeferredDelete; }
};

TEST_F(ScreenTest, EndingTheProgramClosesEveryScreenAndRunsNoHandler)
{
    auto a = slot();
    auto b = slot();
    a.showModeless();
    b.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));
    QPointer<TestScreen> first(a.get()), second(b.get());
    events.clear();

    // The screens' objects outlive their end here, so that their timers
    // can be watched.
    KeepAlive keep;
    first->installEventFilter(&keep);
    second->installEventFilter(&keep);
    // Both timers must be seen running first, otherwise an unchanged count after the end would
    // prove nothing.
    QTRY_VERIFY(first->ticks > 0 && second->ticks > 0);

    ui::endProgram();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ui::liveScreens().empty());
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Read after the end, so ticks from before it do not matter; only a later one changes the
    // count.
    const int ticksFirst = first->ticks, ticksSecond = second->ticks;
    QTest::qWait(100); // five periods of their timers
    // The objects are read again below, so the test must stop here if one was deleted in spite of
    // the filter.
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first->ticks, ticksFirst) << "a closed screen's timer stops";
    EXPECT_EQ(second->ticks, ticksSecond) << "a closed screen's timer stops";
    EXPECT_TRUE(events.empty());
    // The filter swallowed the deferred deletes, so nobody else frees these two.
    delete first.data();
    delete second.data();
}

TEST_F(ScreenTest, AFixedSingleScreenOpensAtItsDesignPlaceWithATitleBar)
{
    // Differs from TestScreen in having a border, a normal window state and no font, the traits
    // that the checks below depend on.
    struct Dialog : ui::Screen {
        Dialog()
            : ui::Screen({.caption = QStringLiteral("Help"),
                          .design = {1140, 1515, 6525, 3255},
                          .border = ui::Border::FixedSingle,
                          .state = ui::WindowState::Normal,
                          .taskBarButton = true,
                          .background = QColor(255, 255, 192),
                          .font = std::nullopt,
                          .programIcon = false})
        {
        }
    };
    auto s = ui::ScreenSlot<Dialog>([] { return new Dialog(); });
    s.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
    Dialog* dialog = s.get();
    // Each design value divided by 15: 1140, 1515, 6525 and 3255 give 76, 101, 435 and 217. Qt's
    // geometry leaves out the frame, so this is the inner area.
    EXPECT_EQ(dialog->geometry(), QRect(76, 101, 435, 217)) << "the inner area at its design place, not centred";
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "the border cannot be dragged";
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->font(), QApplication::font()) << "no font of its own";
}

// A close from the window system (the window menu's close, Alt+F4) runs no
// handler; the screen goes with every screen that stands on it, and the run
// ends when none is left on the display.
TEST_F(ScreenTest, CloseRequestFromTheWindowSystemTakesTheScreensAboveAlong)
{
    struct Case {
        const char* name;
        int screens; // stacked, bottom first
        int closed;  // index of the one the window system closes
        int left;    // screens still alive after it
        int endsAfter;
    };
    // Closing index i takes i and all above it, so left equals closed in each row: of three
    // screens, closing index 1 leaves only index 0. The run ends just where nothing is left.
    const Case cases[] = {
        {"the only screen", 1, 0, 0, 1},
        {"the top one uncovers the one beneath", 2, 1, 1, 0},
        {"a middle one takes the top one along", 3, 1, 1, 0},
        {"the bottom one takes all", 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a run of its own, since endProgram closes the one before; handler and count
        // start afresh.
        ui::setEndOfRun([this] { ++ends; });
        ends = 0;
        // Held through pointers so that each slot keeps its address while the vector grows.
        std::vector<std::unique_ptr<ui::ScreenSlot<TestScreen>>> stacked;
        for (int i = 0; i < c.screens; ++i) {
            stacked.push_back(std::make_unique<ui::ScreenSlot<TestScreen>>([] { return new TestScreen(); }));
            stacked.back()->showModeless();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(stacked.back()->get()));
        }
        events.clear();
        // Goes through the window rather than ui::destroy, the way a close from the window system
        // arrives.
        stacked[static_cast<std::size_t>(c.closed)]->get()->windowHandle()->close();
        EXPECT_TRUE(events.empty()) << "no handler runs";
        EXPECT_EQ(static_cast<int>(ui::liveScreens().size()), c.left);
        for (int i = 0; i < c.screens; ++i)
            EXPECT_EQ(stacked[static_cast<std::size_t>(i)]->get() != nullptr, i < c.left) << "screen " << i;
        if (c.left > 0) {
            TestScreen* uncovered = stacked[static_cast<std::size_t>(c.left - 1)]->get();
            EXPECT_EQ(ui::liveScreens().back(), uncovered);
            EXPECT_TRUE(uncovered->isVisible());
        }
        EXPECT_EQ(ends, c.endsAfter);
        // Clears away the screens a case leaves, so that the next one counts only its own. It
        // comes after the check of ends, which it may change.
        ui::endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScreenTest, WindowSystemCloseOfAModalScreenReturnsToTheOneBeneath)
{
    auto beneath = slot();
    beneath.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(beneath.get()));
    auto dialog = ui::ScreenSlot<TestScreen>([] { return new TestScreen(ui::WindowState::Normal); });
    // Set before showModal, which blocks; the close then arrives while the modal screen is
    // waiting.
    QTimer::singleShot(100, [&] { dialog.get()->windowHandle()->close(); });
    dialog.showModal();
    EXPECT_EQ(dialog.get(), nullptr);
    ASSERT_NE(beneath.get(), nullptr);
    // A screen is still on the display, so losing the modal one must not end the run.
    EXPECT_EQ(ends, 0);
    QTest::mouseClick(beneath.get()->windowHandle(), Qt::LeftButton, {}, beneath.get()->second->geometry().center());
    EXPECT_EQ(std::count(events.begin(), events.end(), "second"), 1) << "the screen beneath takes input again";
}

// The run ends with the last screen on the display, however it went.
TEST_F(ScreenTest, TheRunEndsOnceWhenTheLastShownScreenIsDestroyed)
{
    auto a = slot();
    auto b = slot();
    auto hidden = slot();
    a.showModeless();
    b.showModeless();
    hidden.instance(); // made, never displayed: nothing a user can click
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.get()));

    // Leaves b on the display, so the run goes on even though the first screen shown is gone.
    ui::destroy(*a.get()); // the one beneath goes first
    EXPECT_EQ(ends, 0);
    // The hidden screen still exists here, yet the run ends: only screens on the display keep it
    // going.
    ui::destroy(*b.get());
    EXPECT_EQ(ends, 1);
    // Closes the hidden screen as well, but must not report a second end.
    ui::endProgram();
    EXPECT_EQ(ends, 1) << "a run ends once";
    EXPECT_EQ(hidden.get(), nullptr);
}

static_assert(!std::is_copy_constructible_v<ui::ControlArray<ui::ImageBox>> &&
                  !std::is_move_constructible_v<ui::ControlArray<ui::ImageBox>> &&
                  !std::is_copy_assignable_v<ui::ControlArray<ui::ImageBox>> &&
                  !std::is_move_assignable_v<ui::ControlArray<ui::ImageBox>>,
              "a member's click goes through its array: the array must stay where it was made");

} // namespace
