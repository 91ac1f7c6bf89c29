#pragma once

#include "ui/font.h"
#include "ui/twips.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Place and size in twips over a widget that the toolkit places in pixels.
template <class Base>
class Placed : public Base {
public:
    double left() const { return rect_.left; }
    double top() const { return rect_.top; }
    double width() const { return rect_.width; }
    double height() const { return rect_.height; }
    void setLeft(double left) { rect_.left = left; apply(); }
    void setTop(double top) { rect_.top = top; apply(); }
    void moveTo(double left, double top) { rect_.left = left; rect_.top = top; apply(); }

protected:
    explicit Placed(QWidget* screen, const Rect& rect) : Base(screen), rect_(rect) { apply(); }

    void setTwipSize(double width, double height)
    {
        rect_.width = width;
        rect_.height = height;
        apply();
    }

private:
    void apply()
    {
        Base::setGeometry(toPixels(rect_.left), toPixels(rect_.top), toPixels(rect_.width),
                          toPixels(rect_.height));
    }

    Rect rect_;
};

// A press and a release of the left button over the same control is one
// Click.  A quick second click arrives as a double click: it counts as a
// press all the same, so two quick clicks are two Clicks.
class ClickSource : public QWidget {
public:
    std::function<void()> onClick;

protected:
    using QWidget::QWidget;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class CommandButton : public Placed<QPushButton> {
public:
    CommandButton(QWidget* screen, const QString& caption, const Rect& rect,
                  std::optional<FontSpec> font = std::nullopt);

    std::function<void()> onClick;

    // The button face; left alone, the toolkit's.
    void setBackColor(const QColor& colour);

protected:
    // Enter and Return, like Space, press the focused button.
    void keyPressEvent(QKeyEvent* event) override;
};

enum class Align { Left, Centre };

struct LabelLook {
    Align align = Align::Left;
    std::optional<QColor> background = std::nullopt; // else the toolkit's label colours
    std::optional<QColor> text = std::nullopt;
    std::optional<FontSpec> font = std::nullopt; // else the screen's
};

inline LabelLook centred()
{
    LabelLook look;
    look.align = Align::Centre;
    return look;
}

// Paints its background over its whole box; a caption wider than the box
// breaks into lines at blanks and what does not fit the height is cut off.
class Label : public Placed<ClickSource> {
public:
    Label(QWidget* screen, const QString& caption, const Rect& rect, const LabelLook& look = {});

    QString caption() const { return text_->text(); }
    void setCaption(const QString& caption) { text_->setText(caption); }

private:
    QLabel* text_;
};

// An image box that does not stretch is exactly its picture's size, also
// when a picture is put in while the program runs (left and top stay); one
// that stretches keeps its size and scales the picture to it.  An empty box
// draws nothing but still takes clicks.  The picture is converted for the
// display once (and scaled once per size of a stretched box; the last two
// pictures are kept so): a paint only copies it.
class ImageBox : public Placed<ClickSource> {
public:
    ImageBox(QWidget* screen, const Rect& rect, bool stretch, const QImage& picture = {});

    bool stretch() const { return stretch_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void prepare();

    // A picture as drawn: in the display's format, at the box's size.
    struct Shown {
        qint64 picture = 0; // the QImage's cache key
        QPixmap pixmap;
    };

    bool stretch_;
    QImage picture_;
    QPixmap shown_; // the picture as drawn now
    // The last two pictures as drawn, for a box that takes turns between two
    // (an animation's frames): each is converted and scaled once.
    std::array<Shown, 2> recent_{};
};

// Ticks from its screen's creation to its destruction.
class Timer : public QObject {
public:
    Timer(QWidget* screen, int intervalMs);
    std::function<void()> onTimer;
    void stop();

private:
    QTimer* timer_;
};

// Members that share one name, told apart by a 0-based index; the array's
// one Click handler receives the member's index.  Each member's click goes
// through the array itself, so an array stays where it was made.
template <class Control>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ControlArray(ControlArray&&) = delete;
    ControlArray& operator=(ControlArray&&) = delete;

    std::function<void(std::int16_t)> onClick;

    template <class... Args>
    Control& add(Args&&... args)
    {
        auto* member = new Control(std::forward<Args>(args)...);
        const auto index = static_cast<std::int16_t>(members_.size());
        member->onClick = [this, index] {
            if (onClick)
                onClick(index);
        };
        members_.push_back(member);
        return *member;
    }

    Control& operator[](std::int16_t index) const { return *members_.at(static_cast<std::size_t>(index)); }
    std::int16_t size() const { return static_cast<std::int16_t>(members_.size()); }

private:
    std::vector<Control*> members_; // owned by their screen, as widgets
};

} // namespace ui
