#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A picture of a screen's design, compiled into the program.
struct Bitmap {
    const char* file; // under assets/, e.g. "fruits/banana.bmp"
    int width;        // pixels
    int height;
    int bitsPerPixel; // 8 (with a palette) or 24
};

// Read afresh at each call: pictures live only as long as their screen.
QImage loadBitmap(const Bitmap& bitmap);
QString bitmapResource(const Bitmap& bitmap);

} // namespace ui
