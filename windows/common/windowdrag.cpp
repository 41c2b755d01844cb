#include "windowdrag.h"

#include "twips.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window) {}

void WindowDrag::addHandle(QWidget *picture)
{
    picture->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPointF at = static_cast<QMouseEvent *>(event)->position() * twips::perPixel;
        m_anchorX = static_cast<float>(at.x());
        m_anchorY = static_cast<float>(at.y());
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (move->buttons() != Qt::LeftButton)
            break;
        const QPointF at = move->position() * twips::perPixel;
        const double left = m_window->x() * twips::perPixel - (m_anchorX - at.x());
        const double top = m_window->y() * twips::perPixel - (m_anchorY - at.y());
        m_window->move(twips::toPixels(left), twips::toPixels(top));
        break;
    }
    default:
        break;
    }
    return false;
}
