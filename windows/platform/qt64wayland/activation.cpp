#include "activation.h"

#include "qt64wayland.h"

#include <QGuiApplication>

namespace activation {

// Seen with a program that does nothing but move the focus between two fields (tools/focus-check): under Qt 6.4
// the Wayland platform connects the application's focusObjectChanged to an activation request of the focus window,
// and each request creates an xdg_activation_token_v1 that it uses once and never destroys.
void askOnlyWhenBroughtForward()
{
    // Qt's request is the one connection from focusObjectChanged to the application itself; the program makes none.
    if (runsOnQt64Wayland())
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

} // namespace activation
