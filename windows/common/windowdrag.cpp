#include "windowdrag.h"

#include "compositormove.h"
#include "twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window), m_compositorMoves(compositorMovesWindows())
{}

bool WindowDrag::compositorMovesWindows()
{
    // Qt's Wayland platforms are "wayland" and its variants ("wayland-egl", "wayland-brcm").
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowDrag::addHandle(QWidget *picture)
{
    picture->installEventFilter(this);
    // What the picture is for, as assistive technology tells it.
    picture->setAccessibleName(tr("Move window"));
}

bool WindowDrag::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPointF at = press->position() * twips::perPixel;
        m_anchorX = static_cast<float>(at.x());
        m_anchorY = static_cast<float>(at.y());
        // The compositor's move has to start from the press itself: it takes over the pointer until the release,
        // which it keeps.
        QWindow *window = m_window->windowHandle();
        if (m_compositorMoves && press->buttons() == Qt::LeftButton && window && window->startSystemMove())
            compositormove::releaseTakenPress(window, *press);
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (m_compositorMoves || move->buttons() != Qt::LeftButton)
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
