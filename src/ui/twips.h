#pragma once

#include <cmath>

namespace ui {

// Every place and size is in twips; the screens are drawn at 15 twips per
// pixel.  Twips may be fractional (half a twip); they become whole pixels
// only where the toolkit needs them.
inline constexpr double kTwipsPerPixel = 15.0;

inline int toPixels(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); }
inline double toTwips(int pixels) { return pixels * kTwipsPerPixel; }

struct Point {
    double left;
    double top;
};

struct Rect {
    double left;
    double top;
    double width;
    double height;
};

} // namespace ui
