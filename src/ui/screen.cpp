#include "ui/screen.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {
namespace {

// Bottom first; a screen moves to the end when it is displayed.
std::vector<QPointer<Screen>>& stack()
{
    static std::vector<QPointer<Screen>> screens;
    return screens;
}

void unstack(Screen* screen)
{
    auto& s = stack();
    s.erase(std::remove_if(s.begin(), s.end(), [screen](const QPointer<Screen>& p) {
                return p.isNull() || p.data() == screen;
            }),
            s.end());
}

std::function<void()>& endOfRun()
{
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

// A run ends once, whichever way it ends.
bool runEnded = false;

void endRun()
{
    if (runEnded)
        return;
    runEnded = true;
    endOfRun()();
}

// With no screen left on the display nothing can be clicked any more: the
// run is over, whatever destroyed the last one.
void endIfNothingShows()
{
    const auto screens = liveScreens();
    if (std::none_of(screens.begin(), screens.end(), [](const Screen* s) { return s->isVisible(); }))
        endRun();
}

// A screen that a full-screen one above it covers draws nothing: its
// handlers and its timer go on, and it is drawn afresh once it is uncovered.
void drawOnlyWhatShows()
{
    bool covered = false;
    const auto& screens = stack();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        Screen* screen = it->data();
        if (!screen || screen->isDestroyed())
            continue;
        if (screen->updatesEnabled() == covered)
            screen->setUpdatesEnabled(!covered);
        if (screen->isVisible() && screen->traits().state == WindowState::Maximized)
            covered = true;
    }
}

// Keeps a window out of the task bar and pager where the X11 window manager
// honours it; elsewhere the compositor decides.
void skipTaskBar(QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t values[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, 2, values);
    xcb_flush(connection);
}

} // namespace

Screen::Screen(const ScreenTraits& traits) : QWidget(nullptr), traits_(traits)
{
    Qt::WindowFlags flags = Qt::Window;
    if (traits.border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(traits.caption);
    setFocusPolicy(Qt::NoFocus);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, traits.background);
    setPalette(palette);
    setAutoFillBackground(true);
    if (traits.font)
        setFont(makeFont(*traits.font));
    if (traits.programIcon) {
        QIcon icon;
        icon.addFile(QStringLiteral(":/assets/icon/esl-vocabulary-16.png"), QSize(16, 16));
        icon.addFile(QStringLiteral(":/assets/icon/esl-vocabulary-32.png"), QSize(32, 32));
        setWindowIcon(icon);
    }

    const QRect design(toPixels(traits.design.left), toPixels(traits.design.top),
                       toPixels(traits.design.width), toPixels(traits.design.height));
    setGeometry(design);
    if (traits.border == Border::FixedSingle)
        setFixedSize(design.size());

    stack().push_back(this);
}

Screen::~Screen() { unstack(this); }

double Screen::outerWidth() const { return toTwips(frameGeometry().width()); }
double Screen::outerHeight() const { return toTwips(frameGeometry().height()); }

void Screen::setTabOrder(std::initializer_list<CommandButton*> order)
{
    tabOrder_.assign(order.begin(), order.end());
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Screen::focusFirstButton()
{
    if (!tabOrder_.empty())
        tabOrder_.front()->setFocus(Qt::TabFocusReason);
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (displayed_ || destroyed_)
        return;
    displayed_ = true;
    focusFirstButton();
    Form_Resize();
}

void Screen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (displayed_ && !destroyed_ && isVisible())
        Form_Resize();
}

void Screen::closeEvent(QCloseEvent* event)
{
    // A close request from the window system runs no handler of the
    // program.  It destroys the screen together with the screens that stand
    // on it, since those were opened from it (a word screen speaks through
    // the menu's sound device, the help dialog belongs to the menu): what is
    // left is the screen beneath, as it was, or the end of the run.
    event->accept();
    if (destroyed_)
        return;
    std::vector<QPointer<Screen>> above;
    const auto& screens = stack();
    const auto self = std::find(screens.begin(), screens.end(), this);
    if (self != screens.end())
        above.assign(self + 1, screens.end());
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (*it && !(*it)->isDestroyed())
            ui::destroy(**it);
    ui::destroy(*this);
}

void Screen::markDestroyed()
{
    destroyed_ = true;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
    unstack(this);
    if (modalLoop_)
        modalLoop_->quit();
}

void display(Screen& screen)
{
    unstack(&screen);
    stack().push_back(&screen);
    if (!screen.isVisible()) {
        if (!screen.traits().taskBarButton && QGuiApplication::platformName() == QLatin1String("xcb"))
            skipTaskBar(screen);
        if (screen.traits().state == WindowState::Maximized) {
            QScreen* display = screen.screen() ? screen.screen() : QGuiApplication::primaryScreen();
            screen.setGeometry(display->geometry());
            screen.showFullScreen();
        } else {
            screen.show();
        }
    }
    screen.raise();
    screen.activateWindow();
    drawOnlyWhatShows();
}

void runModal(Screen& screen)
{
    QEventLoop loop;
    screen.modalLoop_ = &loop;
    display(screen);
    QPointer<Screen> watched(&screen);
    if (!screen.isDestroyed())
        loop.exec();
    if (watched)
        watched->modalLoop_ = nullptr;
}

void destroy(Screen& screen)
{
    screen.markDestroyed();
    screen.deleteLater();
    drawOnlyWhatShows();
    if (!stack().empty()) {
        Screen* beneath = stack().back();
        beneath->raise();
        beneath->activateWindow();
    }
    endIfNothingShows();
}

void endProgram()
{
    const auto screens = stack();
    for (const QPointer<Screen>& screen : screens) {
        if (screen) {
            screen->markDestroyed();
            screen->deleteLater();
        }
    }
    endRun();
}

void setEndOfRun(std::function<void()> end)
{
    endOfRun() = std::move(end);
    runEnded = false;
}

std::vector<Screen*> liveScreens()
{
    std::vector<Screen*> out;
    for (const QPointer<Screen>& screen : stack())
        if (screen && !screen->isDestroyed())
            out.push_back(screen.data());
    return out;
}

void cornerLayout(const Screen& screen, CommandButton& button)
{
    button.setLeft(screen.outerWidth() - button.width() - 60);
    button.setTop(screen.outerHeight() - button.height() - 60);
}

} // namespace ui
