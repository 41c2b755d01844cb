#include "schedulescrollbar.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionSlider>

ScheduleScrollBar::ScheduleScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    // The part under the pointer is lit, whatever the style.
    setAttribute(Qt::WA_Hover);
}

void ScheduleScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    const QColor face = palette().color(QPalette::Button);
    const QColor line = palette().color(QPalette::Mid);
    const bool enabled = isEnabled() && maximum() > minimum();

    QPainter painter(this);
    painter.fillRect(rect(), face.darker(106));
    // A part of the bar: the face, lit under the pointer and darker while pressed, with a line round it.
    const auto drawPart = [&](QStyle::SubControl control) {
        const QRect box = part(control);
        const bool active = enabled && (option.activeSubControls & control);
        const bool pressed = active && (option.state & QStyle::State_Sunken);
        painter.fillRect(box, pressed ? face.darker(112) : active ? face.lighter(104) : face);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        return box;
    };
    // The arrows point away from the handle, in the text's colour; grey when there is nothing to scroll.
    for (const QStyle::SubControl control : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRectF box = drawPart(control);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal half = box.width() * 0.27;
        const qreal tip = control == QStyle::SC_ScrollBarSubLine ? -half / 2 : half / 2;
        const QPointF centre = box.center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? palette().color(QPalette::ButtonText) : line);
        painter.drawPolygon(
            QPolygonF{centre + QPointF(0, tip), centre + QPointF(half, -tip), centre + QPointF(-half, -tip)});
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (enabled)
        drawPart(QStyle::SC_ScrollBarSlider);
}
