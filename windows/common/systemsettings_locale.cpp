/*
 * Reads the regional number settings from the locale Qt reports for the system.
 */
#include "systemsettings.h"

#include <QLocale>

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettingsOf(QLocale::system());
}
