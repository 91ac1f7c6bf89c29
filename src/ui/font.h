#pragma once

#include <QFont>

namespace ui {

// A font as the screens name it: a face and a point size at the 96 dpi the
// layout was drawn for.
struct FontSpec {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
};

// The face installed here that stands in for the named one, sized in pixels
// so that text keeps its size against the twip layout whatever the dpi.
QFont makeFont(const FontSpec& spec);

} // namespace ui
