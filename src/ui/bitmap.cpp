/*
 * Builds a bitmap's Qt resource path and loads it; failure gives a null image.
 */
#include "ui/bitmap.h"

namespace ui {

QString bitmapResource(const Bitmap& bitmap)
{
    return QStringLiteral(":/assets/") + QString::fromUtf8(bitmap.file);
}

QImage loadBitmap(const Bitmap& bitmap) { return QImage(bitmapResource(bitmap)); }

} // namespace ui
