#include "schedule.h"

#include "numbers.h"
#include "power.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace calc {

namespace {

// The numbers in the fields a calculator uses, as calculate reads them; nothing when one is too large for a double.
std::optional<std::array<double, 4>> readFields(const FieldTexts &fields, int used)
{
    std::array<double, 4> values{};
    for (int i = 0; i < used; ++i) {
        const std::optional<double> value = readNumber(fields[static_cast<std::size_t>(i)]);
        if (!value)
            return std::nullopt;
        values[static_cast<std::size_t>(i)] = *value;
    }
    return values;
}

bool wholeWithin(double value, double low, double high)
{
    return value >= low && value <= high && value == static_cast<double>(static_cast<int>(value));
}

// x >= 0 (below 2^53) rounded to the nearest integer, halves away from zero: every step is exact.
Cents roundHalfAway(double x)
{
    const auto whole = static_cast<Cents>(x);
    return whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// A value in cents as the result field shows it, when it is within what the tables count.
std::optional<Cents> centsOf(double value)
{
    const std::optional<std::int64_t> cents = fixedUnits(value, 2);
    if (!cents || *cents > maxCents || *cents < -maxCents)
        return std::nullopt;
    return *cents;
}

// The text of a whole number as a field holds it, so that calculate reads exactly that number.
class CountText final {
public:
    explicit CountText(int count)
        : m_length(static_cast<std::size_t>(std::to_chars(m_text.data(), m_text.data() + m_text.size(), count).ptr -
                                            m_text.data()))
    {}
    std::string_view view() const { return {m_text.data(), m_length}; }

private:
    std::array<char, 12> m_text{};
    std::size_t m_length;
};

Schedule refused(Schedule schedule, ScheduleRefusal refusal)
{
    schedule.refusal = refusal;
    schedule.payments.clear();
    schedule.years.clear();
    schedule.rates.clear();
    return schedule;
}

// The regular payment a lender works out at a rate change: the Amortized Loan formula on the balance in cents, the
// yearly rate and the payments left, in cents as the result field shows it; nothing where the formula fails or the
// payment is beyond what is counted.
std::optional<Cents> newPayment(Cents balance, double ratePercent, int payments)
{
    // The balance in dollars is the double nearest to it, as a field holding its figure reads.
    const std::optional<double> payment =
        amortizedPayment(static_cast<double>(balance) / 100, ratePercent, static_cast<double>(payments));
    return payment ? centsOf(*payment) : std::nullopt;
}

// The payments to come on the starting balance at the monthly rate (> 0), each of the regular payment but the one
// that clears the balance, with the extras paid on top of it; at each rate change the new rate and payment, and the
// new term where it has one.
Schedule repay(Schedule schedule, const Extras &extras)
{
    if (schedule.start > maxCents || schedule.regularPayment > maxCents || extras.eachMonth > maxCents ||
        extras.oneTime > maxCents)
        return refused(schedule, ScheduleRefusal::TooLarge);
    if (schedule.start <= 0)
        return refused(schedule, ScheduleRefusal::NothingToRepay);
    schedule.extras = {extras.eachMonth, extras.from, extras.oneTime, extras.oneTimeWith, 0};
    schedule.payments.clear();
    const int first = schedule.firstNumber;
    int last = schedule.lastNumber;
    Cents regular = schedule.regularPayment;
    double rate = schedule.monthlyRate;
    auto change = schedule.rateChanges.begin();
    for (RateChange &later : schedule.rateChanges)
        later.payment = -1;
    schedule.payments.reserve(static_cast<std::size_t>(termEnd(schedule) - first + 1));
    Cents balance = schedule.start;
    for (int number = first; number <= last; ++number) {
        if (change != schedule.rateChanges.end() && change->from == number) {
            const int left = change->over > 0 ? change->over : last - number + 1;
            const std::optional<Cents> payment = newPayment(balance, change->ratePercent, left);
            if (!payment)
                return refused(schedule, ScheduleRefusal::NoNewPayment);
            change->payment = regular = *payment;
            rate = monthlyRate(change->ratePercent);
            last = number + left - 1;
            ++change;
        }
        // The balance is below 2^53, so it is exactly a double, and the product is one rounding.
        const double product = static_cast<double>(balance) * rate;
        // An interest beyond every amount counted is more than the payment: only the last payment could pay it.
        if (!(product < static_cast<double>(maxCents)))
            return refused(schedule, number == last ? ScheduleRefusal::TooLarge : ScheduleRefusal::NeverRepaid);
        const Cents interest = roundHalfAway(product);
        // What clears the balance this month, and what is paid on top of the payment.
        const Cents due = balance + interest;
        const Cents extra =
            (number >= extras.from ? extras.eachMonth : 0) + (number == extras.oneTimeWith ? extras.oneTime : 0);
        if (regular >= due || regular + extra >= due || number == last) {
            if (due > maxCents)
                return refused(schedule, ScheduleRefusal::TooLarge);
            // The payment alone clears it and is cut to what is due; or it is paid whole and the extra pays the
            // rest; or, the last payment of the term in force, it clears whatever the extra leaves.
            const Cents paid = regular >= due ? 0 : std::min(extra, due - regular);
            schedule.payments.push_back({number, due - paid, interest, balance, 0, paid});
            break;
        }
        const Cents principal = regular - interest;
        if (principal <= 0)
            return refused(schedule, ScheduleRefusal::NeverRepaid);
        balance -= principal + extra;
        schedule.payments.push_back({number, regular, interest, principal + extra, balance, extra});
    }
    return schedule;
}

// The deposits at each month's end with their growth, added to the savings as agreed.
Schedule depositMonthly(Schedule schedule, Cents deposit)
{
    if (deposit > maxCents)
        return refused(schedule, ScheduleRefusal::TooLarge);
    schedule.extras = {0, 0, 0, 0, deposit};
    // What the deposits have grown to, in cents, and the balance at the end of the year before.
    double saved = 0;
    int month = 0;
    Cents before = schedule.start;
    for (YearEnd &row : schedule.years) {
        // A whole year is 12 months exactly; a fractional last year its whole months.
        const int months = static_cast<int>(std::floor(row.year * 12));
        Cents deposits = 0;
        for (; month < months; ++month) {
            saved = saved * schedule.monthlyGrowth + static_cast<double>(deposit);
            deposits += deposit;
        }
        if (!(saved <= static_cast<double>(maxCents)))
            return refused(schedule, ScheduleRefusal::TooLarge);
        const Cents balance = row.balance + roundHalfAway(saved);
        if (balance > maxCents)
            return refused(schedule, ScheduleRefusal::TooLarge);
        row = {row.year, balance - before - deposits, balance, deposits};
        before = balance;
    }
    return schedule;
}

Schedule amortizedLoan(Schedule schedule, const FieldTexts &fields)
{
    const auto values = readFields(fields, 3);
    if (!values)
        return refused(schedule, ScheduleRefusal::NoResult);
    const auto [borrowed, ratePercent, payments, unused] = *values;
    if (!wholeWithin(payments, 1, maxPayments))
        return refused(schedule, ScheduleRefusal::PaymentsNotWhole);
    if (borrowed < 0)
        return refused(schedule, ScheduleRefusal::NegativeAmount);
    if (ratePercent < 0)
        return refused(schedule, ScheduleRefusal::NegativeRate);
    const std::optional<double> payment = calculateValue(schedule.kind, fields);
    if (!payment)
        return refused(schedule, ScheduleRefusal::NoResult);
    const std::optional<Cents> start = centsOf(borrowed), regular = centsOf(*payment);
    if (!start || !regular)
        return refused(schedule, ScheduleRefusal::TooLarge);
    schedule.start = *start;
    schedule.regularPayment = *regular;
    schedule.firstNumber = 1;
    schedule.lastNumber = static_cast<int>(payments);
    schedule.monthlyRate = monthlyRate(ratePercent);
    schedule.ratePercent = ratePercent;
    return repay(schedule, {});
}

Schedule remainingBalance(Schedule schedule, const FieldTexts &fields)
{
    const auto values = readFields(fields, 4);
    if (!values)
        return refused(schedule, ScheduleRefusal::NoResult);
    const auto [monthly, ratePercent, payments, made] = *values;
    if (!wholeWithin(payments, 1, maxPayments))
        return refused(schedule, ScheduleRefusal::PaymentsNotWhole);
    if (!wholeWithin(made, 0, payments))
        return refused(schedule, ScheduleRefusal::PaymentsMadeOutside);
    if (made == payments)
        return refused(schedule, ScheduleRefusal::NothingLeft);
    if (monthly < 0)
        return refused(schedule, ScheduleRefusal::NegativeAmount);
    if (ratePercent < 0)
        return refused(schedule, ScheduleRefusal::NegativeRate);
    const std::optional<double> balance = calculateValue(schedule.kind, fields);
    if (!balance)
        return refused(schedule, ScheduleRefusal::NoResult);
    const std::optional<Cents> start = centsOf(*balance), regular = centsOf(monthly);
    if (!start || !regular)
        return refused(schedule, ScheduleRefusal::TooLarge);
    schedule.start = *start;
    schedule.regularPayment = *regular;
    schedule.firstNumber = static_cast<int>(made) + 1;
    schedule.lastNumber = static_cast<int>(payments);
    schedule.monthlyRate = monthlyRate(ratePercent);
    schedule.ratePercent = ratePercent;
    return repay(schedule, {});
}

// Compound and simple interest: a row for each whole year and one for a fractional last year, each from calculate's
// own result for that many years.
Schedule savings(Schedule schedule, const FieldTexts &fields)
{
    const bool compound = schedule.kind == CalculatorKind::CompoundInterest;
    const auto values = readFields(fields, compound ? 4 : 3);
    if (!values)
        return refused(schedule, ScheduleRefusal::NoResult);
    const auto [principal, ratePercent, years, perYear] = *values;
    if (!(years > 0 && years <= maxYears))
        return refused(schedule, ScheduleRefusal::YearsOutside);
    if (compound && !(perYear > 0))
        return refused(schedule, ScheduleRefusal::CompoundingsNotPositive);
    if (principal < 0)
        return refused(schedule, ScheduleRefusal::NegativeAmount);
    if (ratePercent < 0)
        return refused(schedule, ScheduleRefusal::NegativeRate);
    if (!calculateValue(schedule.kind, fields))
        return refused(schedule, ScheduleRefusal::NoResult);
    const std::optional<Cents> start = centsOf(principal);
    if (!start)
        return refused(schedule, ScheduleRefusal::TooLarge);
    schedule.start = *start;
    // A month's growth, for deposits: the rate per compounding as the calculation takes it, compounded a twelfth of
    // the compoundings a year.
    if (compound)
        schedule.monthlyGrowth = power(1 + (ratePercent / 100) / perYear, perYear / 12);

    const auto wholeYears = static_cast<int>(years); // years <= maxYears
    const int rows = wholeYears + (static_cast<double>(wholeYears) == years ? 0 : 1);
    schedule.years.reserve(static_cast<std::size_t>(rows));
    // The balance (compound) or the interest to date (simple) at the end of the year before.
    Cents before = compound ? schedule.start : 0;
    for (int row = 1; row <= rows; ++row) {
        // The last row's fields are the typed ones, so that its figure is the result to the cent.
        const bool last = row == rows;
        FieldTexts yearFields = fields;
        const CountText count(row);
        if (!last)
            yearFields[2] = count.view();
        const std::optional<double> value = calculateValue(schedule.kind, yearFields);
        const std::optional<Cents> cents = value ? centsOf(*value) : std::nullopt;
        if (!cents)
            return refused(schedule, ScheduleRefusal::TooLarge);
        const Cents balance = compound ? *cents : schedule.start + *cents;
        if (balance > maxCents)
            return refused(schedule, ScheduleRefusal::TooLarge);
        schedule.years.push_back({last ? years : static_cast<double>(row), *cents - before, balance, 0});
        before = *cents;
    }
    return schedule;
}

Schedule effectiveRate(Schedule schedule, const FieldTexts &fields)
{
    const auto values = readFields(fields, 2);
    if (!values)
        return refused(schedule, ScheduleRefusal::NoResult);
    const auto [ratePercent, typedCount, unused3, unused4] = *values;
    if (!(typedCount > 0))
        return refused(schedule, ScheduleRefusal::CompoundingsNotPositive);
    if (ratePercent < 0)
        return refused(schedule, ScheduleRefusal::NegativeRate);
    const std::optional<double> typedRate = calculateValue(schedule.kind, fields);
    if (!typedRate)
        return refused(schedule, ScheduleRefusal::NoResult);

    constexpr std::array<int, 6> counts = {1, 2, 4, 12, 52, 365};
    bool placed = false;
    for (const int count : counts) {
        if (!placed && typedCount <= count) {
            schedule.rates.push_back({typedCount, false, true, *typedRate});
            placed = true;
            if (typedCount == count)
                continue;
        }
        FieldTexts countFields = fields;
        const CountText text(count);
        countFields[1] = text.view();
        const std::optional<double> rate = calculateValue(schedule.kind, countFields);
        if (!rate)
            return refused(schedule, ScheduleRefusal::TooLarge);
        schedule.rates.push_back({static_cast<double>(count), false, false, *rate});
    }
    if (!placed)
        schedule.rates.push_back({typedCount, false, true, *typedRate});
    // Compounded continuously, the rate grows to e^r: as the calculation takes r, with its own exponential.
    const double r = ratePercent / 100;
    const double continuous = (exponential(r) - 1) * 100;
    if (!std::isfinite(continuous))
        return refused(schedule, ScheduleRefusal::TooLarge);
    schedule.rates.push_back({0, true, false, continuous});
    return schedule;
}

} // namespace

Schedule schedule(CalculatorKind kind, const FieldTexts &fields)
{
    Schedule empty;
    empty.kind = kind;
    switch (kind) {
    case CalculatorKind::AmortizedLoan:
        return amortizedLoan(empty, fields);
    case CalculatorKind::RemainingBalance:
        return remainingBalance(empty, fields);
    case CalculatorKind::CompoundInterest:
    case CalculatorKind::SimpleInterest:
        return savings(empty, fields);
    case CalculatorKind::EffectiveRate:
        return effectiveRate(empty, fields);
    }
    return refused(empty, ScheduleRefusal::NoResult);
}

Schedule withExtras(const Schedule &agreed, const Extras &extras, const std::vector<RateChange> &changes)
{
    if (agreed.refused())
        return agreed;
    switch (agreed.kind) {
    case CalculatorKind::AmortizedLoan:
    case CalculatorKind::RemainingBalance: {
        // The copy's rows are made anew in the memory they had.
        Schedule table = agreed;
        if (!changes.empty())
            table.rateChanges = changes;
        return repay(std::move(table), extras);
    }
    case CalculatorKind::CompoundInterest:
        return extras.deposit > 0 ? depositMonthly(agreed, extras.deposit) : agreed;
    case CalculatorKind::SimpleInterest:
    case CalculatorKind::EffectiveRate:
        break;
    }
    return agreed;
}

LoanTotals loanTotals(const Schedule &schedule)
{
    LoanTotals totals;
    for (const LoanPayment &row : schedule.payments) {
        totals.paid += row.payment + row.extra;
        totals.interest += row.interest;
        totals.principal += row.principal;
        totals.extra += row.extra;
    }
    if (!schedule.payments.empty())
        totals.lastPayment = schedule.payments.back().payment;
    return totals;
}

std::vector<LoanYear> loanYears(const Schedule &schedule)
{
    std::vector<LoanYear> years;
    for (const LoanPayment &row : schedule.payments) {
        const int year = (row.number - 1) / 12 + 1;
        if (years.empty() || years.back().year != year)
            years.push_back({year, 0, 0, 0});
        years.back().interest += row.interest;
        years.back().principal += row.principal;
        years.back().balance = row.balance;
    }
    return years;
}

double rateAt(const Schedule &schedule, int number)
{
    double rate = schedule.ratePercent;
    for (const RateChange &change : schedule.rateChanges) {
        if (change.from > number)
            break;
        rate = change.ratePercent;
    }
    return rate;
}

int termEnd(const Schedule &schedule)
{
    return termEnd(schedule.lastNumber, schedule.rateChanges);
}

int termEnd(int lastNumber, const std::vector<RateChange> &changes)
{
    int last = lastNumber;
    for (const RateChange &change : changes) {
        if (change.over > 0)
            last = change.from + change.over - 1;
    }
    return last;
}

} // namespace calc
