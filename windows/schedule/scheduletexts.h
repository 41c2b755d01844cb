#pragma once

// The sentences of the schedule window, in the user's number format: what a table is of, its totals, how it is
// made, why entries make none, and what its chart shows. Every one goes through tr().

#include "calculation.h"
#include "regionalsettings.h"
#include "schedule.h"
#include "whatif.h"

#include <QCoreApplication>
#include <QStringList>

class ScheduleTexts final {
    Q_DECLARE_TR_FUNCTIONS(ScheduleTexts)

public:
    explicit ScheduleTexts(const calc::RegionalSettings &settings) : m_settings(settings) {}

    // The names of the table's columns for a calculator, and for a table that may have extras paid on top.
    static QStringList headers(calc::CalculatorKind kind);
    static QStringList headers(const calc::Schedule &schedule);
    // The name of the continuous row's count, and the entered count's cell as the table shows it.
    static QString continuously();
    static QString entered(const QString &count);

    // What the table is of: the calculator's entries in words ("A loan of $ 200,000.00 at 6 % a year, repaid in 360
    // monthly payments").
    QString heading(calc::CalculatorKind kind, const QStringList &fields) const;
    // The table's totals in words, from its own cents.
    QString totals(const calc::Schedule &schedule) const;
    // How the table is made, in one line.
    static QString note(calc::CalculatorKind kind);
    // Why the entries make no table.
    QString refusal(calc::CalculatorKind kind, calc::ScheduleRefusal refusal) const;
    // Said while the main window's result field no longer shows the result that the figures belong to.
    static QString outdated(const QString &result);
    // What the chart shows, for assistive technology: from what, to what, over how long; with extras, beside the
    // table as agreed.
    QString chartDescription(const calc::Schedule &schedule) const;
    QString chartDescription(const calc::Schedule &agreed, const calc::Schedule &table) const;

    // What the extras change, in words: when a loan is paid off and the interest saved, or what savings grow to
    // with the deposits.
    QString whatIfTotals(const calc::Schedule &agreed, const calc::Schedule &table) const;
    // What the rate changes do, in words: the new payments from when (of more than two, the first and the last), the
    // interest in all and how much more or less than as agreed, and when the loan is paid off where that changes,
    // with the extras.
    QString rateTotals(const calc::Schedule &agreed, const calc::Schedule &table) const;
    // The rate changes of a table in a line, for a document's heading and its name ("7.5 % from payment 61"); and
    // a heading with them.
    static QString withRateChanges(const QString &heading, const QString &changes);
    QString rateChanges(const calc::Schedule &table) const;
    // Why a what-if entry is refused, naming it by its caption.
    QString entryProblem(const calc::Schedule &agreed, calc::EntryProblem problem, const QString &caption,
                         int paidOffWith) const;
    // The least extra each month that pays the loan off in time, or why there is none; empty when nothing is asked.
    QString payoff(const calc::Schedule &agreed, const calc::Payoff &payoff, const QString &caption) const;
    // A number of months as years and months ("9 years", "1 year and 2 months", "5 months").
    QString months(int months) const;

    QString dollars(calc::Cents cents) const;
    QString percent(double ratePercent) const;
    QString count(double value) const;
    QString years(double years) const;
    QString timesAYear(double count) const;

private:
    calc::RegionalSettings m_settings;
};
