#pragma once

#include "regionalsettings.h"

#include <QString>

class QLocale;

// The regional number settings of a locale, for the calculation library: its decimal symbol, group symbol and group
// sizes. A locale that has none of its own (C or POSIX, an unknown or malformed LANG), or whose symbols cannot be
// used, gives the settings of English (United States).
calc::RegionalSettings regionalSettingsOf(const QLocale &locale);

// The same from the symbols themselves and the number 1234567890 as the locale groups it. Symbols that cannot be
// used (no decimal symbol, a decimal symbol equal to the group symbol, a symbol holding a digit) give the settings
// of English (United States); an empty group symbol means no grouping.
calc::RegionalSettings regionalSettingsFrom(const QString &decimal, const QString &group, const QString &grouped);

// The settings of the user's locale (LC_ALL, LC_NUMERIC or LANG).
calc::RegionalSettings systemRegionalSettings();
