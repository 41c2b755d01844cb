/*
 * Turns a locale's number symbols, or a settings panel's, into calc::RegionalSettings. It starts
 * from English (United States) and keeps those settings whole when the symbols fail the same
 * usability check. For a locale, the group sizes are read from a sample number as the locale
 * writes it. For a panel, they come from its semicolon-separated list.
 */
#include "systemsettings.h"

#include <QLocale>
#include <QStringList>

namespace {

bool holdsDigit(const QString &symbol)
{
    return std::any_of(symbol.cbegin(), symbol.cend(), [](QChar c) { return c.isDigit(); });
}

bool usable(const QString &decimal, const QString &group)
{
    // An empty group symbol passes, meaning no grouping; only the decimal symbol must be
    // non-empty.
    return !decimal.isEmpty() && decimal != group && !holdsDigit(decimal) && !holdsDigit(group);
}

} // namespace

calc::RegionalSettings regionalSettingsFrom(const QString &decimal, const QString &group, const QString &grouped)
{
    const calc::RegionalSettings fallback = calc::RegionalSettings::englishUnitedStates();
    if (!usable(decimal, group))
        return fallback;

    calc::RegionalSettings settings = fallback;
    settings.decimalSymbol = decimal.toStdString();
    settings.groupSymbol = group.toStdString();
    // The group sizes are told only by example: the groups of a long number, from the decimal symbol leftwards.
    const QStringList groups = group.isEmpty() ? QStringList() : grouped.split(group);
    // Example: "1,234,567,890" splits into 1|234|567|890, giving primary 3 and secondary 3;
    // "1,23,45,67,890" gives 3 and 2. A sample without the group symbol is one part, giving 0 and
    // 0.
    settings.primaryGroupSize = groups.size() >= 2 ? int(groups.last().size()) : 0;
    settings.secondaryGroupSize =
        groups.size() >= 3 ? int(groups[groups.size() - 2].size()) : settings.primaryGroupSize;
    return settings;
}

calc::RegionalSettings regionalSettingsOf(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return calc::RegionalSettings::englishUnitedStates();
    return regionalSettingsFrom(locale.decimalPoint(), locale.groupSeparator(),
                                locale.toString(Q_INT64_C(1234567890)));
}

calc::RegionalSettings regionalSettingsFrom(const PanelNumberFormat &format)
{
    calc::RegionalSettings settings = calc::RegionalSettings::englishUnitedStates();
    if (!usable(format.decimal, format.group))
        return settings;
    settings.decimalSymbol = format.decimal.toStdString();
    settings.groupSymbol = format.group.toStdString();

    const QStringList sizes = format.grouping.split(QLatin1Char(';'));
    const auto size = [&sizes](qsizetype at) { return at < sizes.size() ? sizes[at].trimmed().toInt() : 0; };
    settings.primaryGroupSize = format.group.isEmpty() ? 0 : size(0);
    // "3" gives 3 and 0, "3;0" gives 3 and 3, and "3;2;0" gives 3 and 2; sizes past the second are
    // never read.
    if (sizes.size() == 1)
        settings.secondaryGroupSize = 0;
    else
        settings.secondaryGroupSize = size(1) == 0 ? settings.primaryGroupSize : size(1);

    // Any text but "0", even an empty one, keeps the leading zero.
    settings.leadingZero = format.leadingZero.trimmed() != QLatin1String("0");
    bool known = false;
    const int negative = format.negativeForm.trimmed().toInt(&known);
    settings.negativeForm = known && negative >= 0 && negative <= 4 ? calc::NegativeForm(negative)
                                                                     : calc::NegativeForm::LeadingMinus;
    return settings;
}
