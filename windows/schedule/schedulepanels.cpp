// The panels of the schedule window's chart, made from the schedule it shows.

#include "frmschedule.h"
#include "numbers.h"
#include "schedule.h"

#include <algorithm>

using calc::CalculatorKind;
using namespace chartcolours;

QList<ScheduleChart::Panel> frmSchedule::chartPanels(int marked) const
{
    // A loan's balance and each year's payments, savings year by year, or the rates side by side.
    const CalculatorKind kind = m_schedule.kind;
    QList<ScheduleChart::Panel> panels;
    const auto dollars = [](calc::Cents cents) { return double(cents) / 100; };
    const bool extras = m_schedule.extras.any();
    if (!m_schedule.payments.empty()) {
        //: A loan's chart: what is still owed at the end of each year.
        ScheduleChart::Panel balance(tr("Balance at each year's end", "loan"), {{tr("Balance", "loan"), balanceBlue}});
        //: A loan's chart: each year's payments, split into the part that repays the loan and the interest.
        ScheduleChart::Panel payments(tr("Each year's payments"), {{tr("Principal", "repaid"), principalBlue},
                                                                   {tr("Interest", "loan"), interestOrange}});
        // With extras or rate changes the balance as agreed is drawn behind the new one, over the years of the longer
        // of the two: the years the loan ends sooner stand empty, those it ends later have no balance as agreed.
        const bool compared = extras || !m_schedule.rateChanges.empty();
        const std::vector<calc::LoanYear> years = calc::loanYears(m_schedule);
        const std::vector<calc::LoanYear> agreed = compared ? calc::loanYears(m_agreed) : years;
        if (compared)
            //: In a loan's chart with extra payments or rate changes: the balance of the loan as agreed.
            balance.referenceName = tr("As agreed");
        const int firstYear = years.front().year;
        balance.firstNumber = payments.firstNumber = firstYear;
        for (size_t i = 0; i < std::max(years.size(), agreed.size()); ++i) {
            const QString label = QString::fromStdString(calc::formatCount(firstYear + int(i), m_settings));
            const calc::LoanYear year = i < years.size() ? years[i] : calc::LoanYear{firstYear + int(i), 0, 0, 0};
            balance.labels.append(label);
            balance.values.append(QList<double>{dollars(year.balance)});
            if (compared && i < agreed.size())
                balance.reference.append(dollars(agreed[i].balance));
            payments.labels.append(label);
            payments.values.append(QList<double>{dollars(year.principal), dollars(year.interest)});
        }
        panels = {balance, payments};
    } else if (!m_schedule.years.empty() && extras) {
        // The principal, the deposits and the interest to each year's end, and the balance without the deposits.
        ScheduleChart::Panel growth(tr("Balance at each year's end", "savings"),
                                    {{tr("Principal", "deposit"), principalBlue},
                                     //: A part of a savings chart: the deposits made each month, to date.
                                     {tr("Deposits"), depositGreen},
                                     {tr("Interest", "savings"), interestOrange}});
        //: In a savings chart with deposits: the balance without them.
        growth.referenceName = tr("Without deposits");
        growth.firstNumber = 1;
        calc::Cents deposits = 0;
        for (size_t i = 0; i < m_schedule.years.size(); ++i) {
            const calc::YearEnd &year = m_schedule.years[i];
            deposits += year.deposits;
            growth.labels.append(QString::fromStdString(calc::formatCount(year.year, m_settings)));
            growth.values.append(QList<double>{dollars(m_schedule.start), dollars(deposits),
                                               dollars(year.balance - m_schedule.start - deposits)});
            growth.reference.append(dollars(m_agreed.years[i].balance));
        }
        panels = {growth};
    } else if (!m_schedule.years.empty()) {
        //: A savings chart: the deposit with its interest at the end of each year.
        const QString balanceTitle = tr("Balance at each year's end", "savings");
        //: A simple-interest chart: the principal and the interest to date at the end of each year.
        const QString totalTitle = tr("Total at each year's end");
        ScheduleChart::Panel growth(
            kind == CalculatorKind::CompoundInterest ? balanceTitle : totalTitle,
            //: The parts of a savings chart: the deposit, and the interest earned on it.
            {{tr("Principal", "deposit"), principalBlue}, {tr("Interest", "savings"), interestOrange}});
        growth.firstNumber = 1;
        for (const calc::YearEnd &year : m_schedule.years) {
            growth.labels.append(QString::fromStdString(calc::formatCount(year.year, m_settings)));
            growth.values.append(QList<double>{dollars(m_schedule.start), dollars(year.balance - m_schedule.start)});
        }
        panels = {growth};
    } else if (!m_schedule.rates.empty()) {
        //: The chart of the effective rate of one nominal rate, compounded 1, 2, 4, 12, 52 and 365 times a year and
        //: continuously.
        ScheduleChart::Panel rates(tr("Effective rate by compoundings"), {{tr("Effective Rate"), principalBlue}});
        rates.unit = ScheduleChart::Unit::Percent;
        rates.markedPoint = marked;
        rates.markedColour = interestOrange;
        for (const calc::CompoundingRate &row : m_schedule.rates) {
            //: Under the bar of the continuously compounded rate, where the others have their number of
            //: compoundings per year: the sign of infinity.
            rates.labels.append(row.continuous ? tr("∞")
                                               : QString::fromStdString(calc::formatCount(row.perYear, m_settings)));
            rates.values.append(QList<double>{row.ratePercent});
        }
        panels = {rates};
    }
    return panels;
}
