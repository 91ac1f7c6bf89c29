/*
 * Implements the widgets placed on a screen and routes their input to the onClick and onTimer
 * callbacks, which may be empty and are tested before each call. Labels and image boxes get their
 * clicks through ClickSource, buttons through Qt's clicked signal. An image box keeps its source
 * picture apart from the pixmap it paints: a new picture or size goes through prepare(), and
 * painting only copies the result.
 */
#include "ui/controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

void ClickSource::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void ClickSource::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ClickSource::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Cleared wherever the release falls, so a press dragged off the control cannot pair with a
    // later release.
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

CommandButton::CommandButton(QWidget* screen, const QString& caption, const Rect& rect,
                             std::optional<FontSpec> font)
    : Placed(screen, rect)
{
    setText(caption);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    if (font)
        setFont(makeFont(*font));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::setBackColor(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, colour);
    setPalette(palette);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // QPushButton itself ignores Enter on a button that is neither default nor auto-default, as
    // the constructor makes it. Auto-repeats are left out so that holding the key clicks once.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(QWidget* screen, const QString& caption, const Rect& rect, const LabelLook& look)
    : Placed(screen, rect), text_(new QLabel(caption, this))
{
    setFocusPolicy(Qt::NoFocus);
    // A label's own colours, or the toolkit's, never its screen's.
    const QPalette toolkit = QGuiApplication::palette();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.background.value_or(toolkit.color(QPalette::Window)));
    palette.setColor(QPalette::WindowText, look.text.value_or(toolkit.color(QPalette::WindowText)));
    setPalette(palette);
    setAutoFillBackground(true);
    if (look.font)
        setFont(makeFont(*look.font));

    // The text widget fills the box and lets clicks through to it.
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->setWordWrap(true);
    text_->setMargin(0);
    text_->setIndent(0);
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignTop | (look.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    text_->setGeometry(0, 0, toPixels(rect.width), toPixels(rect.height));
}

ImageBox::ImageBox(QWidget* screen, const Rect& rect, bool stretch, const QImage& picture)
    : Placed(screen, rect), stretch_(stretch)
{
    setFocusPolicy(Qt::NoFocus);
    if (!picture.isNull())
        setPicture(picture);
}

void ImageBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    // The size comes first because prepare() works from size(). A null picture leaves the box's
    // size alone.
    if (!stretch_ && !picture_.isNull())
        setTwipSize(toTwips(picture_.width()), toTwips(picture_.height()));
    // Needed besides resizeEvent: a hidden widget gets that event only when shown, and an
    // unchanged size sends none. If the event has already done the work, this finds it in recent_.
    prepare();
    update();
}

void ImageBox::prepare()
{
    if (picture_.isNull() || size().isEmpty()) {
        shown_ = QPixmap();
        return;
    }
    // Copies of a QImage share this key and changed pixels get a new one, so a kept pixmap with
    // the same key and size is still right.
    const qint64 key = picture_.cacheKey();
    for (const Shown& kept : recent_) {
        if (kept.picture == key && kept.pixmap.size() == size()) {
            shown_ = kept.pixmap;
            return;
        }
    }
    // In the display's own format first: the scaler then works on the
    // pixels directly (for other formats Qt paints through its thread pool).
    const QImage display = picture_.convertToFormat(picture_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                : QImage::Format_RGB32);
    if (stretch_ && display.size() != size()) {
        // Width and height independently, as the box is.
        shown_ = QPixmap::fromImage(display.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        shown_ = QPixmap::fromImage(display);
    }
    // The older entry drops out: after A, B and C are prepared in turn, C and B remain. A hit
    // above leaves the order as it is.
    recent_[1] = recent_[0];
    recent_[0] = {key, shown_};
}

void ImageBox::resizeEvent(QResizeEvent* event)
{
    Placed::resizeEvent(event);
    if (!picture_.isNull() && shown_.size() != size())
        prepare();
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    if (shown_.isNull())
        return; // the screen's background shows through
    QPainter painter(this);
    // A rectangle at a time: where a neighbour overlaps the box its visible
    // part is no rectangle, and Qt copies through its thread pool for any
    // other shape.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(0, 0, shown_);
    }
}

// The QTimer is a descendant of the screen, so Screen::markDestroyed() finds and stops it before
// the deferred deletion.
Timer::Timer(QWidget* screen, int intervalMs) : QObject(screen), timer_(new QTimer(this))
{
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(intervalMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    timer_->start();
}

void Timer::stop() { timer_->stop(); }

} // namespace ui
