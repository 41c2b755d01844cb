#pragma once

// Fonts and the system colours the windows are drawn in.

#include <QColor>
#include <QFont>
#include <QString>

namespace appearance {

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// A font of the given family and size in points; the size may be fractional (9.75 points is 13 pixels at 96 dots
// per inch). "Arial" and "Arial Narrow" resolve to their metric twins through fontconfig.
QFont font(const QString &family, qreal points, Weight weight = Weight::Regular, Slant slant = Slant::Upright);
inline QFont arial(qreal points, Weight weight = Weight::Regular, Slant slant = Slant::Upright)
{
    return font(QStringLiteral("Arial"), points, weight, slant);
}

// The system's default dialog font: its sans-serif at 8.25 points.
QFont dialogFont();

// The system's colours for text on buttons and labels, text in windows, the background of text fields and the
// face of buttons.
QColor buttonText();
QColor windowText();
QColor windowBackground();
QColor buttonFace();

} // namespace appearance
