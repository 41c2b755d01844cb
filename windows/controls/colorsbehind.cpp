#include "colorsbehind.h"

#include "picture.h"

#include <QImage>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <iterator>

namespace readability {

namespace {

// The distinct colours of a picture's pixels inside an area of it. A picture's neighbouring pixels are mostly alike
// (the banner is a gradient): a run of one colour is looked up once.
void addColorsOf(QWidget *picture, const QRect &area, QSet<QRgb> &colors)
{
    const QImage image = picture->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (x == 0 || line[x] != line[x - 1])
                colors.insert(line[x]);
        }
    }
}

// Whether a widget fills its box with its background colour (a filled label, the client area).
bool fillsWithOneColor(const QWidget *widget)
{
    return widget->autoFillBackground();
}

} // namespace

QList<QColor> colorsBehind(QWidget *control)
{
    if (fillsWithOneColor(control))
        return {control->palette().color(control->backgroundRole())};
    const QWidget *area = control->parentWidget();
    if (!area)
        return {control->palette().color(control->backgroundRole())};

    // The siblings below the control, from the nearest down; the parent's children are kept in stacking order.
    const QObjectList &siblings = area->children();
    QRegion uncovered(control->geometry());
    QSet<QRgb> colors;
    for (auto it = std::make_reverse_iterator(siblings.begin() + siblings.indexOf(control));
         it != siblings.rend() && !uncovered.isEmpty(); ++it) {
        auto *below = qobject_cast<QWidget *>(*it);
        if (!below || below->isHidden() || !uncovered.intersects(below->geometry()))
            continue;
        const QRect overlap = uncovered.boundingRect() & below->geometry();
        if (qobject_cast<const Picture *>(below))
            addColorsOf(below, overlap.translated(-below->pos()), colors);
        else if (fillsWithOneColor(below))
            colors.insert(below->palette().color(below->backgroundRole()).rgb());
        else
            continue;
        uncovered -= below->geometry();
    }
    if (!uncovered.isEmpty())
        colors.insert(area->palette().color(area->backgroundRole()).rgb());

    QList<QColor> result;
    for (QRgb rgb : colors)
        result.append(QColor(rgb));
    return result;
}

} // namespace readability
