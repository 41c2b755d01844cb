#pragma once

// Whether a text can be read on what lies behind it, by the contrast ratio of WCAG 2 (from 1:1, the same colour,
// to 21:1, black on white), and the choice of a readable text colour. The windows draw their text in the system's
// colours over backgrounds and pictures of fixed, light colours; a system colour that cannot be read there gives way
// to the light palette's colour, which the design was drawn for.

#include <QColor>
#include <QList>

namespace readability {

// The smallest contrast ratio at which a text counts as readable (WCAG 2, level AA, for text of ordinary size).
inline constexpr double minimumContrast = 4.5;

// The relative luminance of a colour, from 0 for black to 1 for white (WCAG 2, from its sRGB components).
double relativeLuminance(const QColor &color);

// The contrast ratio of two colours, from 1 to 21, the same whichever comes first.
double contrastRatio(const QColor &a, const QColor &b);

// Whether a text in the colour can be read on every one of the backgrounds.
bool readableOn(const QColor &text, const QList<QColor> &backgrounds);

// The system's colour when it can be read on every one of the backgrounds, otherwise the light palette's colour.
QColor readableText(const QColor &system, const QColor &light, const QList<QColor> &backgrounds);

} // namespace readability
