#include "activation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace activation {

namespace {

// Seen with a program that does nothing but move the focus between two fields (tools/focus-check): under Qt 6.4
// the Wayland platform connects the application's focusObjectChanged to an activation request of the focus window,
// and each request creates an xdg_activation_token_v1 that it uses once and never destroys. The connection is
// removed only in the version where it was seen; another is left to do as it does.
bool qtAsksOnEveryFocusMove()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && qt.majorVersion() == 6 &&
           qt.minorVersion() == 4;
}

} // namespace

void askOnlyWhenBroughtForward()
{
    // Qt's request is the one connection from focusObjectChanged to the application itself; the program makes none.
    if (qtAsksOnEveryFocusMove())
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

} // namespace activation
