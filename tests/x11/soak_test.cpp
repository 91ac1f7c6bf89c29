// A long run of the whole program on a real X server and the real sound
// output: every screen shown again and again, every picture on it clicked.
// After the first round the program holds all it keeps for the run; after
// the last one it must hold no more heap (within 2 MB, the toolkit's pixmap
// cache apart), no more open files, X windows or threads.
#include "app/program.h"
#include "app/real_platform.h"
#include "sound/pause.h"
#include "sound/sdl_audio.h"
#include "support/wav_file.h"
#include "ui/controls.h"
#include "ui/screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <malloc.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kShowings = 1000; // screens shown in the whole run
constexpr std::size_t kHeapSlack = 2 * 1024 * 1024;

// Under AddressSanitizer the allocator's counts are not the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMallocCounts = false;
#elif defined(__has_feature)
constexpr bool kMallocCounts = !__has_feature(address_sanitizer);
#else
constexpr bool kMallocCounts = true;
#endif

// --- what is measured ------------------------------------------------------

// Bytes the allocator has handed out and not had back, in all its arenas.
std::size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

int entriesOf(const char* folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

std::vector<std::string> threadNames()
{
    std::vector<std::string> names;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Lets the toolkit's idle worker threads go (each holds a wake-up
// descriptor while it lives), and waits until they have ended.
void endWorkerThreads()
{
    QThreadPool::globalInstance()->waitForDone();
    const auto workers = [] {
        const std::vector<std::string> names = threadNames();
        return std::count(names.begin(), names.end(), "Thread (pooled)");
    };
    for (const QDeadlineTimer deadline(2000); workers() > 0 && !deadline.hasExpired();)
        QThread::msleep(5);
}

xcb_connection_t* xConnection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Every window under `window`, at any depth.
int windowsUnder(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return 0;
    const int count = xcb_query_tree_children_length(tree);
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int n = count;
    for (int i = 0; i < count; ++i)
        n += windowsUnder(connection, children[i]);
    std::free(tree);
    return n;
}

// All windows of the display: this program is its only client.
int xWindows()
{
    xcb_connection_t* connection = xConnection();
    return windowsUnder(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root);
}

struct Figures {
    std::size_t heap;     // with the toolkit's pixmap cache as it stands
    std::size_t heapBare; // once its pixmaps are gone
    int files;
    int windows;
    int threads; // the toolkit's idle worker threads gone, as for files
    std::string threadNames;
};

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// --- the platform of the run -------------------------------------------------

class NoPause : public sound::Pause {
public:
    void hold(int) override {}
};

// The real sound output, counting the "Open"s that reach it, over a clip
// folder that holds a clip for every name the program asks for: the same
// short clip, written the first time its name is opened.
class TourSound : public sound::SoundBackend {
public:
    explicit TourSound(fs::path folder) : folder_(std::move(folder)) {}

    std::unique_ptr<sound::WaveDevice> newDevice() override
    {
        return std::make_unique<Device>(*this, audio_.newDevice());
    }
    bool hasOutput() const { return audio_.hasOutput(); }

    int opens = 0;

private:
    class Device : public sound::WaveDevice {
    public:
        Device(TourSound& sound, std::unique_ptr<sound::WaveDevice> real) : sound_(sound), real_(std::move(real)) {}
        void open(const std::string& path, bool wait) override
        {
            ++sound_.opens;
            sound_.provide(path);
            real_->open(path, wait);
        }
        void prev(bool wait) override { real_->prev(wait); }
        void play(bool wait) override { real_->play(wait); }
        void close(bool wait) override { real_->close(wait); }

    private:
        TourSound& sound_;
        std::unique_ptr<sound::WaveDevice> real_;
    };

    void provide(const std::string& path)
    {
        const fs::path clip(path);
        std::error_code error;
        if (clip.parent_path() != folder_ || fs::exists(clip, error))
            return;
        // 64 frames of mono at the output's rate: heard within one buffer.
        soundtest::writeWav(path, {1, 1, sound::SdlAudio::kRate, 16},
                            soundtest::pcm(std::vector<double>(64, 0.25), 16));
    }

    sound::SdlAudio audio_;
    fs::path folder_;
};

class ClipFolder {
public:
    ClipFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "esl-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ClipFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// --- the tour ----------------------------------------------------------------

// What the tour does with a command button, by its caption.  Any other
// button is pressed, and the screen it shows is toured in its turn.
enum class Button { Leave, Never };
const std::map<QString, Button> kButtons = {
    {QStringLiteral("Return"), Button::Leave}, // the word screens
    {QStringLiteral("OK"), Button::Leave},     // the help dialog
    {QStringLiteral("Exit"), Button::Never},   // ends the run
    {QStringLiteral("Continue"), Button::Never}, // the start's hand-over, pressed once
};

ui::Screen* topScreen()
{
    const std::vector<ui::Screen*> live = ui::liveScreens();
    return live.empty() ? nullptr : live.back();
}

bool waitExposed(ui::Screen& screen)
{
    QTimer wake; // keeps the wait below from blocking for ever
    wake.start(20);
    const QDeadlineTimer deadline(5000);
    while (!(screen.windowHandle() && screen.windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A left click at the middle of a control, through its screen's window as
// the window system delivers it.
void click(ui::Screen& screen, QWidget& control)
{
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, control.mapTo(&screen, control.rect().center()));
}

template <class Control>
std::vector<Control*> controlsOf(ui::Screen& screen)
{
    std::vector<Control*> out;
    for (QWidget* child : screen.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Control*>(child))
            out.push_back(control);
    return out;
}

class Tour {
public:
    explicit Tour(TourSound& sound) : sound_(sound) {}

    int showings = 0;
    int pictureClicks = 0;
    std::set<QString> seen; // captions of the screens toured

    // Tours a screen on top: every visible picture clicked, then every
    // visible label that has a Click, then every button that leads on; it
    // is left by its "Return" or "OK" where it has one.
    void visit(ui::Screen& screen)
    {
        const QString caption = screen.windowTitle();
        seen.insert(caption);
        ASSERT_TRUE(waitExposed(screen)) << caption.toStdString() << " never showed";
        const QPointer<ui::Screen> alive(&screen);

        for (ui::ImageBox* picture : controlsOf<ui::ImageBox>(screen)) {
            if (!picture->isVisible())
                continue;
            EXPECT_EQ(press(screen, *picture), 1)
                << "a picture of " << caption.toStdString() << " at " << picture->x() << "," << picture->y()
                << " did not speak once";
            ++pictureClicks;
            ASSERT_TRUE(alive && !alive->isDestroyed());
        }
        for (ui::Label* label : controlsOf<ui::Label>(screen))
            if (label->isVisible() && label->onClick)
                press(screen, *label);

        ui::CommandButton* leave = nullptr;
        for (ui::CommandButton* button : controlsOf<ui::CommandButton>(screen)) {
            const auto known = kButtons.find(button->text());
            if (known == kButtons.end())
                press(screen, *button);
            else if (known->second == Button::Leave)
                leave = button;
        }
        if (leave) {
            press(screen, *leave);
            EXPECT_TRUE(!alive || alive->isDestroyed()) << caption.toStdString() << " stayed after its "
                                                         << leave->text().toStdString();
        }
    }

    // Clicks a control of the screen on top; a screen that the click shows
    // is toured and left before this returns, also one shown modal (whose
    // click returns only once it is gone).  The "Open"s the click itself
    // made, without the tour of what it showed.
    int press(ui::Screen& screen, QWidget& control)
    {
        const std::vector<ui::Screen*> before = ui::liveScreens();
        const int opensBefore = sound_.opens;
        int own = -1;
        bool looked = false;
        QObject scope; // the look goes with this call, whatever happens
        QTimer::singleShot(0, &scope, [&] {
            looked = true;
            own = sound_.opens - opensBefore;
            ui::Screen* top = topScreen();
            if (top && std::find(before.begin(), before.end(), top) == before.end()) {
                ++showings;
                visit(*top);
            }
        });
        click(screen, control);
        if (!looked)
            own = sound_.opens - opensBefore;
        QTimer wake;
        wake.start(20);
        const QDeadlineTimer deadline(5000);
        while (!looked && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        EXPECT_TRUE(looked);
        return own;
    }

private:
    TourSound& sound_;
};

// The screens of the program that a round must reach, by caption.
const char* const kScreens[] = {"English as a Second Language", "English Words", "Fruits", "Animals", "More Animals",
                                "Vegetables", "Numbers", "Alphabet", "Help"};

Figures settle()
{
    // Screens destroyed in the round go now, as when their handler's event
    // loop is reached again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // A round trip: the server has carried out every request made so far.
    xcb_connection_t* connection = xConnection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // The toolkit's worker threads come and go as it needs them: counted
    // apart, gone here.
    endWorkerThreads();
    Figures f{};
    f.files = entriesOf("/proc/self/fd");
    const std::vector<std::string> threads = threadNames();
    f.threads = static_cast<int>(threads.size());
    f.threadNames = joined(threads);
    f.windows = xWindows();
    f.heap = heapInUse();
    // The style caches a button's face under a name that holds its
    // palette's key, and every showing builds its buttons with palettes of
    // their own: the cache fills with faces never asked for again, up to its
    // limit.  Emptying it drops the pixmaps; the names it kept for faces it
    // had already let go stay (Qt 6.4), and stay in the figure.
    QPixmapCache::clear();
    f.heapBare = heapInUse();
    return f;
}

TEST(SoakTest, AThousandShowingsLeaveNoHeapFilesOrWindowsBehind)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
    ASSERT_NE(xConnection(), nullptr);

    QElapsedTimer run;
    run.start();
    ClipFolder folder;
    ASSERT_FALSE(folder.path().empty());
    TourSound sound(folder.path());
    EXPECT_TRUE(sound.hasOutput()) << "the clips go to SDL's output";
    NoPause pause;
    app::SteadyClock clock;
    app::Platform platform{sound, pause, clock, folder.path().string()};
    ui::setEndOfRun([] { ADD_FAILURE() << "the tour ended the run"; });

    Figures first{}, last{};
    int rounds = 0, roundShowings = 0, roundClicks = 0, tourShowings = 0;
    {
        app::Program program(platform);
        Tour tour(sound);

        // From the start to the menu: a first screen other than the menu
        // hands over to it by "Continue" and stays beneath it.
        program.start();
        for (ui::Screen* start = topScreen(); start && !program.frmEng1.get(); start = topScreen()) {
            ++tour.showings;
            tour.seen.insert(start->windowTitle());
            ASSERT_TRUE(waitExposed(*start));
            const auto buttons = controlsOf<ui::CommandButton>(*start);
            const auto next = std::find_if(buttons.begin(), buttons.end(), [](ui::CommandButton* b) {
                return b->text() == QStringLiteral("Continue");
            });
            ASSERT_NE(next, buttons.end()) << "no way from " << start->windowTitle().toStdString() << " to the menu";
            click(*start, **next);
        }
        menu::FrmEng1* menu = program.frmEng1.get();
        ASSERT_NE(menu, nullptr);
        ++tour.showings;
        tour.seen.insert(menu->windowTitle());
        ASSERT_TRUE(waitExposed(*menu));
        const std::vector<ui::Screen*> base = ui::liveScreens();

        while (tour.showings < kShowings) {
            const int showingsBefore = tour.showings, clicksBefore = tour.pictureClicks;
            tour.visit(*menu);
            ++rounds;
            if (HasFatalFailure())
                return;
            ASSERT_EQ(ui::liveScreens(), base) << "round " << rounds << " did not come back to the menu";
            if (rounds == 1) {
                roundShowings = tour.showings - showingsBefore;
                roundClicks = tour.pictureClicks - clicksBefore;
                for (const char* caption : kScreens)
                    EXPECT_TRUE(tour.seen.count(QString::fromUtf8(caption))) << "the tour never showed " << caption;
                first = settle();
            } else {
                EXPECT_EQ(tour.showings - showingsBefore, roundShowings) << "round " << rounds;
                EXPECT_EQ(tour.pictureClicks - clicksBefore, roundClicks) << "round " << rounds;
            }
        }
        last = settle();
        tourShowings = tour.showings;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::setEndOfRun([] { QCoreApplication::exit(0); });
    const double seconds = static_cast<double>(run.elapsed()) / 1000.0;

    std::printf("soak: %d showings in %d rounds of %d showings and %d picture clicks, %.1f s\n"
                "soak: heap in use after round 1 %.2f MB, of it %.2f MB the pixmap cache's pixmaps; "
                "after round %d %.2f MB, of it %.2f MB (cache limit %d KB)\n"
                "soak: apart from those pixmaps %.3f MB, then %.3f MB\n"
                "soak: open files %d, then %d; X windows %d, then %d; threads %d, then %d\n",
                tourShowings, rounds, roundShowings, roundClicks, seconds, megabytes(first.heap),
                megabytes(first.heap - first.heapBare), rounds, megabytes(last.heap),
                megabytes(last.heap - last.heapBare), QPixmapCache::cacheLimit(), megabytes(first.heapBare),
                megabytes(last.heapBare), first.files, last.files, first.windows, last.windows, first.threads,
                last.threads);

    if (!kMallocCounts)
        std::printf("soak: heap not counted under the address sanitizer\n");

    EXPECT_GE(rounds, 2);
    if (kMallocCounts) {
        EXPECT_LE(last.heapBare, first.heapBare + kHeapSlack)
            << "the heap grew by " << megabytes(last.heapBare - first.heapBare) << " MB over " << rounds - 1
            << " rounds";
    }
    EXPECT_LE(last.files, first.files) << "open file descriptors grew";
    EXPECT_LE(last.windows, first.windows) << "X windows grew";
    EXPECT_LE(last.threads, first.threads) << "threads grew: " << first.threadNames << ", then " << last.threadNames;
}

} // namespace
