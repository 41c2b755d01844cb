#include "systemsettings.h"

#include <QLocale>
#include <QStringList>

calc::RegionalSettings regionalSettingsOf(const QLocale &locale)
{
    const calc::RegionalSettings fallback = calc::RegionalSettings::englishUnitedStates();
    if (locale.language() == QLocale::C)
        return fallback;

    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (decimal.isEmpty() || decimal == group)
        return fallback;

    calc::RegionalSettings settings = fallback;
    settings.decimalSymbol = decimal.toStdString();
    settings.groupSymbol = group.toStdString();
    // Qt tells the group sizes only by example: the groups of a long number, from the decimal symbol leftwards.
    const QStringList groups =
        group.isEmpty() ? QStringList() : locale.toString(Q_INT64_C(1234567890)).split(group);
    settings.primaryGroupSize = groups.size() >= 2 ? int(groups.last().size()) : 0;
    settings.secondaryGroupSize = groups.size() >= 3 ? int(groups[groups.size() - 2].size()) : settings.primaryGroupSize;
    return settings;
}

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettingsOf(QLocale::system());
}
