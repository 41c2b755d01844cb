/*
 * Places a line control whose box, in twips, covers both end points plus half the pen width on
 * every side, and keeps the end points in pixels relative to that box for painting with round
 * caps.
 */
#include "line.h"

#include "twips.h"

#include <QPainter>

Line::Line(const QString &name, QPoint from, QPoint to, int widthInPixels, const QColor &color, QWidget *parent)
    : QWidget(parent), m_width(widthInPixels), m_color(color)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The control covers the line with its round ends; the points are kept relative to it.
    const int reach = widthInPixels * twips::perPixel / 2;
    // The box starts half a pen width left of and above the nearer point, so neither round end is
    // clipped.
    const QPoint corner(qMin(from.x(), to.x()) - reach, qMin(from.y(), to.y()) - reach);
    twips::place(this, {corner.x(), corner.y(), qAbs(to.x() - from.x()) + 2 * reach,
                        qAbs(to.y() - from.y()) + 2 * reach});
    // Offsets from the corner, in twips, become the pixels the painter draws in.
    m_from = QPointF(from - corner) / twips::perPixel;
    m_to = QPointF(to - corner) / twips::perPixel;
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_from, m_to);
}
