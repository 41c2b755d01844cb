/*
 * Keeps each control's twips rectangle in a dynamic property and derives the pixel geometry from
 * it. setTop and setHeight read the stored rectangle, change one field and place the control
 * again.
 */
#include "twips.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace twips {

namespace {
constexpr char propertyName[] = "twipsGeometry";
}

int toPixels(double twips)
{
    // Rounds to the nearest pixel, so 22 twips (1.47) give 1 and 23 twips (1.53) give 2.
    return static_cast<int>(std::lround(twips / perPixel));
}

void place(QWidget *control, const Rect &rect)
{
    control->setProperty(propertyName, QRect(rect.left, rect.top, rect.width, rect.height));
    control->setGeometry(toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height));
}

Rect geometry(const QWidget *control)
{
    const QRect r = control->property(propertyName).toRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

void setTop(QWidget *control, int top)
{
    Rect r = geometry(control);
    r.top = top;
    place(control, r);
}

void setHeight(QWidget *control, int height)
{
    Rect r = geometry(control);
    r.height = height;
    place(control, r);
}

} // namespace twips
