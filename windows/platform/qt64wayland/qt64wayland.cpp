/*
 * True only on a Wayland platform plugin running Qt library 6.4, any patch release.
 */
#include "qt64wayland.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

bool runsOnQt64Wayland()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && qt.majorVersion() == 6 &&
           qt.minorVersion() == 4;
}
