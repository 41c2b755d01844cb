/*
 * Derives the calculation library's number settings from a decimal symbol, a group symbol and a
 * sample number as the locale groups it. Symbols equal to each other or holding a digit, and the C
 * locale, fall back to English (United States).
 */
#include "systemsettings.h"

#include <QLocale>
#include <QStringList>

namespace {

bool holdsDigit(const QString &symbol)
{
    return std::any_of(symbol.cbegin(), symbol.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

calc::RegionalSettings regionalSettingsFrom(const QString &decimal, const QString &group, const QString &grouped)
{
    const calc::RegionalSettings fallback = calc::RegionalSettings::englishUnitedStates();
    if (decimal.isEmpty() || decimal == group || holdsDigit(decimal) || holdsDigit(group))
        return fallback;

    calc::RegionalSettings settings = fallback;
    settings.decimalSymbol = decimal.toStdString();
    settings.groupSymbol = group.toStdString();
    // The group sizes are told only by example: the groups of a long number, from the decimal symbol leftwards.
    const QStringList groups = group.isEmpty() ? QStringList() : grouped.split(group);
    // "1,234,567,890" splits into 1|234|567|890, giving primary 3 and secondary 3, while
    // "1,23,45,67,890" gives primary 3 and secondary 2; fewer than two parts, or an empty group
    // symbol, means 0, no grouping.
    settings.primaryGroupSize = groups.size() >= 2 ? int(groups.last().size()) : 0;
    // With only two parts there is no second group to measure, so the primary size repeats.
    settings.secondaryGroupSize =
        groups.size() >= 3 ? int(groups[groups.size() - 2].size()) : settings.primaryGroupSize;
    return settings;
}

calc::RegionalSettings regionalSettingsOf(const QLocale &locale)
{
    // The C locale skips its own symbols and maps straight to the fallback.
    if (locale.language() == QLocale::C)
        return calc::RegionalSettings::englishUnitedStates();
    return regionalSettingsFrom(locale.decimalPoint(), locale.groupSeparator(),
                                locale.toString(Q_INT64_C(1234567890)));
}

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettingsOf(QLocale::system());
}
