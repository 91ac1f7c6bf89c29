/*
 * Turns a FontSpec into a QFont. Two face names map to lists of substitutes, tried in order; any
 * other name is passed to Qt as given. The first mapping is always black weight, whatever
 * spec.bold says.
 */
#include "ui/font.h"

#include <QString>
#include <QStringList>
#include <cmath>

namespace ui {

QFont makeFont(const FontSpec& spec)
{
    const QString family = QString::fromUtf8(spec.family);
    QFont font;
    if (family == QLatin1String("Arial Black")) {
        font.setFamilies(QStringList{QStringLiteral("Lato"), QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
        font.setWeight(QFont::Black);
    } else if (family == QLatin1String("MS Sans Serif")) {
        font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    } else {
        font.setFamily(family);
        font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(spec.italic);
    // One point is 1/72 inch, so 12 points give 16 pixels, and 8 points give 10.67, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    return font;
}

} // namespace ui
