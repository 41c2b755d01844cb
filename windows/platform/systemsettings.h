#pragma once

#include "regionalsettings.h"

#include <QPageSize>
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

// A number format as a desktop's regional-settings panel keeps it, in the panel's own terms:
// - the decimal and digit-grouping symbols;
// - the grouping: group sizes from the decimal symbol leftwards, separated by semicolons, where a final 0 repeats
//   the size before it: "3;0" gives 1,234,567, "3;2;0" gives 12,34,567, "3" gives 1234,567 and "0" no grouping;
// - the leading zero: "1" writes 0.5, "0" writes .5;
// - the negative-number form as the number of its choice: "0" (1.1), "1" -1.1, "2" - 1.1, "3" 1.1- and "4" 1.1 -.
struct PanelNumberFormat {
    QString decimal;
    QString group;
    QString grouping;
    QString leadingZero;
    QString negativeForm;
};

// The settings of such a format. Symbols that cannot be used give the settings of English (United States), as
// above; an unknown negative form writes a leading minus. A grouping whose last size is not 0 and that has more
// than one size ("3;2") is taken as repeating its last size, the nearest the calculation library writes.
calc::RegionalSettings regionalSettingsFrom(const PanelNumberFormat &format);

// The settings of the user's own number format: on Windows those chosen in the regional settings of the Control
// Panel; elsewhere those of the user's locale (LC_ALL, LC_NUMERIC or LANG).
calc::RegionalSettings systemRegionalSettings();

// The paper of the user's region: Letter where the region uses it (the United States, Canada, Mexico and others),
// A4 elsewhere. On Windows the paper chosen in the Control Panel's regional settings; elsewhere the paper of the
// user's locale (LC_PAPER, or LC_ALL or LANG).
QPageSize::PageSizeId systemPaperSize();
