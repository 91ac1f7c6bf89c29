#pragma once

// Reading a word screen's board from the geometry it shows, in pixels.
#include "ui/controls.h"
#include "ui/screen.h"

#include <QRect>

#include <cstdint>
#include <optional>

namespace board {

// The label whose box is the first one below the picture and spans the
// picture's middle: the word a user reads under it.
inline std::optional<std::int16_t> labelBeneath(const ui::ControlArray<ui::ImageBox>& pictures, std::int16_t picture,
                                                const ui::ControlArray<ui::Label>& labels)
{
    const QRect box = pictures[picture].geometry();
    std::optional<std::int16_t> found;
    int foundTop = 0;
    for (std::int16_t k = 0; k < labels.size(); ++k) {
        const QRect label = labels[k].geometry();
        const bool spansMiddle = label.left() <= box.center().x() && box.center().x() <= label.right();
        if (spansMiddle && label.top() > box.bottom() && (!found || label.top() < foundTop)) {
            found = k;
            foundTop = label.top();
        }
    }
    return found;
}

// Shown whole: visible, inside the screen, and not under its corner button.
inline bool showsWhole(const QWidget& control, const ui::Screen& screen, const QWidget& cornerButton)
{
    return control.isVisible() && screen.rect().contains(control.geometry()) &&
           !control.geometry().intersects(cornerButton.geometry());
}

} // namespace board
