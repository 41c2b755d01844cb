#pragma once

#include "regionalsettings.h"

class QLocale;

// The regional number settings of a locale, for the calculation library: its decimal symbol, group symbol and group
// sizes. A locale that has none of its own (C or POSIX, an unset LANG), or whose symbols cannot be told apart,
// gives the settings of English (United States).
calc::RegionalSettings regionalSettingsOf(const QLocale &locale);

// The settings of the user's locale (LC_ALL, LC_NUMERIC or LANG).
calc::RegionalSettings systemRegionalSettings();
