#include "compositormove.h"

#include "qt64wayland.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace compositormove {

// Seen with a program that does nothing but hand drags of a picture to the compositor (tools/move-check), and read
// in Qt 6.4's sources: QWaylandWindow::startSystemMove() sends xdg_toplevel.move with the press's serial and does
// nothing more. The compositor takes the release (sway tells the window that the pointer left as the move starts,
// and that it came back as it ends, never that the button went up), so QWidgetWindow keeps the pressed picture as
// the widget that holds the mouse (qt_button_down): QApplicationPrivate::pickMouseReceiver gives it every later
// move, and QApplicationPrivate::sendMouseEvent dispatches no enter or leave between the window's controls while a
// button is down, and enter and leave are what set the pointer's picture. The platform's releaseButtons(), which
// ends a drag and drop, is not called after a move, and would not help: it sends a move without buttons, and a move
// ends no hold.
//
// The release sent here is the one that the compositor keeps, delivered as Qt delivers a real one: to the window,
// after the press, at the press's place. It ends the widget's hold (qt_button_down) and the application's record
// of the button (QGuiApplication::mouseButtons()), and the pointer's picture follows the controls again. It is safe
// because nothing in the program acts on the release of a drag picture, and should the compositor refuse the move
// and send the release after all, Qt finds no widget holding the mouse for it and drops it: no control sees two
// releases. X11, where the program moves its windows itself, never comes here.
void releaseTakenPress(QWindow *window, const QMouseEvent &press)
{
    if (!runsOnQt64Wayland())
        return;
    QMetaObject::invokeMethod(
        window,
        [window, at = press.scenePosition(), global = press.globalPosition(), modifiers = press.modifiers(),
         device = press.pointingDevice()] {
            QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, modifiers,
                                device);
            QCoreApplication::sendEvent(window, &release);
        },
        Qt::QueuedConnection);
}

} // namespace compositormove
