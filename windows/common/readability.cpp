/*
 * Computes WCAG 2 relative luminance and contrast ratios, and picks a text colour by testing it
 * against each background in turn.
 */
#include "readability.h"

#include <algorithm>
#include <cmath>

namespace readability {

namespace {

// The linear value of one sRGB component, 0 to 1.
double linear(double component)
{
    // Linear below the threshold and a 2.4 power above it, so 0.5 gives about 0.214.
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    // Converted to RGB first, so that a colour held as HSV or CMYK still yields red, green and
    // blue.
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The 0.05 offsets keep the ratio finite for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool readableOn(const QColor &text, const QList<QColor> &backgrounds)
{
    // An empty list of backgrounds counts as readable.
    return std::all_of(backgrounds.begin(), backgrounds.end(), [&text](const QColor &background) {
        return contrastRatio(text, background) >= minimumContrast;
    });
}

QColor readableText(const QColor &system, const QColor &light, const QList<QColor> &backgrounds)
{
    return readableOn(system, backgrounds) ? system : light;
}

} // namespace readability
