// On Windows the user's number format is the one chosen in the Control Panel's regional settings, which Qt's
// QLocale gives only in part (not the grouping chosen there, the leading zero or the negative-number form).

#include "systemsettings.h"

#include <windows.h>

namespace {

QString userLocaleValue(LCTYPE type)
{
    wchar_t value[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, LOCALE_NAME_MAX_LENGTH);
    // The length counts the closing null; 0 means the value could not be read.
    return length > 0 ? QString::fromWCharArray(value, length - 1) : QString();
}

} // namespace

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettingsFrom(PanelNumberFormat{
        userLocaleValue(LOCALE_SDECIMAL),
        userLocaleValue(LOCALE_STHOUSAND),
        userLocaleValue(LOCALE_SGROUPING),
        userLocaleValue(LOCALE_ILZERO),
        userLocaleValue(LOCALE_INEGNUMBER),
    });
}

QPageSize::PageSizeId systemPaperSize()
{
    // The paper as a printer driver numbers it: 1 is Letter, 9 A4.
    return userLocaleValue(LOCALE_IPAPERSIZE) == QLatin1String("1") ? QPageSize::Letter : QPageSize::A4;
}
