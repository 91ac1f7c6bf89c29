#pragma once

#include "ui/controls.h"
#include "ui/font.h"
#include "ui/twips.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QEventLoop;

namespace ui {

enum class Border { None, FixedSingle };
enum class WindowState { Normal, Maximized };

struct ScreenTraits {
    QString caption;
    Rect design; // of the inner area; a maximized screen shows none of it
    Border border;
    WindowState state;
    bool taskBarButton;
    QColor background;
    std::optional<FontSpec> font; // else the toolkit's
    bool programIcon;
};

// One of the program's top-level windows.  Its life: built from its design,
// Form_Load, displayed in its window state, Form_Resize once it shows at its
// final size and at every size change after that, until it is destroyed.
class Screen : public QWidget {
public:
    explicit Screen(const ScreenTraits& traits);
    ~Screen() override;

    const ScreenTraits& traits() const { return traits_; }

    // The whole window in twips, border included.
    double outerWidth() const;
    double outerHeight() const;

    bool isDestroyed() const { return destroyed_; }

    // Only command buttons take the focus; the first one has it when the
    // screen shows and Tab moves it along this order.
    void setTabOrder(std::initializer_list<CommandButton*> order);

    virtual void Form_Load() {}
    virtual void Form_Resize() {}

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend void display(Screen&);
    friend void runModal(Screen&);
    friend void destroy(Screen&);
    friend void endProgram();
    void markDestroyed();
    void focusFirstButton();

    ScreenTraits traits_;
    std::vector<CommandButton*> tabOrder_;
    bool displayed_ = false;
    bool destroyed_ = false;
    QEventLoop* modalLoop_ = nullptr; // while shown modal
};

// Displays a screen in its window state in front of the others and makes it
// active; one already displayed is only brought to the front.
void display(Screen& screen);
// Runs the toolkit's event loop until the screen is destroyed; meanwhile the
// other screens take no input, though they repaint and their timers tick.
void runModal(Screen& screen);
// The screen's window and controls go at once (the object itself a little
// later, since the handler that asked is still running on it); the screen
// beneath shows again and becomes active.  When no screen is left on the
// display, the run ends.
void destroy(Screen& screen);
// Closes every screen without running any handler, then ends the run.
void endProgram();
// What ending the run means: leaving the program's event loop unless a test
// says otherwise.  A run ends once; setting this starts a new one.
void setEndOfRun(std::function<void()> end);

// The screens alive now, bottom first.
std::vector<Screen*> liveScreens();

// Puts the corner button 60 twips from the bottom-right corner of its
// screen, by the screen's outer size; nothing is clamped.
void cornerLayout(const Screen& screen, CommandButton& button);

// The one place a screen of type S lives: created on demand from its
// design (which runs its Form_Load), gone when it is destroyed, built afresh
// when it is shown again.
template <class S>
class ScreenSlot {
public:
    explicit ScreenSlot(std::function<S*()> make) : make_(std::move(make)) {}
    ~ScreenSlot() { delete screen_.data(); }
    ScreenSlot(const ScreenSlot&) = delete;
    ScreenSlot& operator=(const ScreenSlot&) = delete;

    // The screen if it exists, else nullptr.
    S* get() const { return screen_ && !screen_->isDestroyed() ? screen_.data() : nullptr; }

    // The screen, created (and loaded) if it does not exist; not displayed.
    S& instance()
    {
        if (S* s = get())
            return *s;
        S* s = make_();
        screen_ = s;
        s->Form_Load();
        return *s;
    }

    void showModeless() { display(instance()); }

    // Returns when the screen has been destroyed.
    void showModal()
    {
        S& s = instance();
        s.setWindowModality(Qt::ApplicationModal);
        runModal(s);
    }

private:
    std::function<S*()> make_;
    QPointer<S> screen_;
};

} // namespace ui
