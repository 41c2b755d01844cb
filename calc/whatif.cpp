#include "whatif.h"

#include "numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace calc {

namespace {

bool ignored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The text without the blanks, tabs and line feeds that reading ignores.
std::string_view::size_type nextCounted(std::string_view text, std::string_view::size_type at)
{
    while (at < text.size() && ignored(text[at]))
        ++at;
    return at;
}

bool isDigit(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0' < base;
    const char lower = static_cast<char>(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f';
}

// Whether reading finds a number at the text's start, rather than reading 0 for want of one ("abc", "$5", "-").
bool startsWithNumber(std::string_view text)
{
    auto at = nextCounted(text, 0);
    if (at < text.size() && text[at] == '&') {
        at = nextCounted(text, at + 1);
        const char prefix = at < text.size() ? static_cast<char>(text[at] | 0x20) : '\0';
        if (prefix != 'h' && prefix != 'o')
            return false;
        at = nextCounted(text, at + 1);
        return at < text.size() && isDigit(text[at], prefix == 'h' ? 16 : 8);
    }
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        at = nextCounted(text, at + 1);
    if (at < text.size() && text[at] == '.')
        at = nextCounted(text, at + 1);
    return at < text.size() && isDigit(text[at], 10);
}

bool empty(std::string_view text)
{
    return nextCounted(text, 0) == text.size();
}

// An entry read: its number, or why it has none. An empty entry reads as nothing, without a problem.
struct Reading {
    EntryProblem problem = EntryProblem::None;
    std::optional<double> value;
};

Reading readEntry(std::string_view text)
{
    if (empty(text))
        return {};
    if (!startsWithNumber(text))
        return {EntryProblem::NotANumber, std::nullopt};
    const std::optional<double> value = readNumber(text);
    if (!value)
        return {EntryProblem::TooLarge, std::nullopt};
    return {EntryProblem::None, value};
}

// An amount in cents, rounded as the results are; nothing entered is 0.
Reading readAmount(std::string_view text, Cents &cents)
{
    Reading reading = readEntry(text);
    cents = 0;
    if (reading.problem != EntryProblem::None || !reading.value)
        return reading;
    if (*reading.value < 0)
        return {EntryProblem::Negative, reading.value};
    const std::optional<std::int64_t> units = fixedUnits(*reading.value, 2);
    if (!units || *units > maxCents)
        return {EntryProblem::TooLarge, reading.value};
    cents = *units;
    return reading;
}

// A payment number among the payments to come; nothing entered is the first of them.
Reading readPayment(std::string_view text, const Schedule &agreed, int &number)
{
    Reading reading = readEntry(text);
    number = agreed.firstNumber;
    if (reading.problem == EntryProblem::TooLarge)
        return {EntryProblem::NotAmongPayments, std::nullopt};
    if (reading.problem != EntryProblem::None || !reading.value)
        return reading;
    const double value = *reading.value;
    if (value != std::floor(value))
        return {EntryProblem::NotWhole, reading.value};
    if (value < agreed.firstNumber || value > agreed.lastNumber)
        return {EntryProblem::NotAmongPayments, reading.value};
    number = static_cast<int>(value);
    return reading;
}

bool isLoan(const Schedule &schedule)
{
    return schedule.kind == CalculatorKind::AmortizedLoan || schedule.kind == CalculatorKind::RemainingBalance;
}

// The payment that clears a loan's table.
int paidOffWith(const Schedule &schedule)
{
    return schedule.payments.empty() ? 0 : schedule.payments.back().number;
}

} // namespace

WhatIf whatIf(const Schedule &agreed, const WhatIfTexts &texts)
{
    WhatIf result{agreed};
    const auto refuse = [&result, &agreed](WhatIfEntry entry, EntryProblem problem) {
        result.schedule = agreed;
        result.entry = entry;
        result.problem = problem;
        return result;
    };
    if (agreed.refused())
        return result;
    Extras extras;
    if (isLoan(agreed)) {
        const std::pair<WhatIfEntry, Reading> readings[] = {
            {WhatIfEntry::EachMonth, readAmount(texts.eachMonth, extras.eachMonth)},
            {WhatIfEntry::From, readPayment(texts.from, agreed, extras.from)},
            {WhatIfEntry::OneTime, readAmount(texts.oneTime, extras.oneTime)},
            {WhatIfEntry::OneTimeWith, readPayment(texts.oneTimeWith, agreed, extras.oneTimeWith)},
        };
        for (const auto &[entry, reading] : readings) {
            if (reading.problem != EntryProblem::None)
                return refuse(entry, reading.problem);
        }
    } else if (agreed.kind == CalculatorKind::CompoundInterest) {
        if (const Reading reading = readAmount(texts.deposit, extras.deposit); reading.problem != EntryProblem::None)
            return refuse(WhatIfEntry::Deposit, reading.problem);
    }
    if (!extras.any())
        return result;
    result.schedule = withExtras(agreed, extras);
    // A one-time extra after the payment that clears the loan is never paid: said, with when the loan ends.
    if (extras.oneTime > 0 && extras.oneTimeWith > paidOffWith(result.schedule) && !result.schedule.refused()) {
        const int paidOff = paidOffWith(result.schedule);
        refuse(WhatIfEntry::OneTimeWith, EntryProblem::AfterPaidOff);
        result.paidOffWith = paidOff;
    }
    return result;
}

Payoff payoffWithin(const Schedule &agreed, const WhatIfTexts &texts)
{
    if (agreed.refused() || !isLoan(agreed) || empty(texts.within))
        return {};
    // Years too many for a double are more than any loan takes.
    const Reading reading = readEntry(texts.within);
    if (reading.problem == EntryProblem::NotANumber)
        return {reading.problem};
    const double years = reading.value.value_or(std::numeric_limits<double>::infinity());
    if (!(years > 0))
        return {EntryProblem::NotAbove0};
    // The one-time extra as entered, and from the first payment to come the extra each month that is sought; with
    // the other entries wrong there is no answer to give.
    WhatIfTexts others = texts;
    others.eachMonth = {};
    others.from = {};
    const WhatIf without = whatIf(agreed, others);
    if (without.refused() || without.schedule.refused())
        return {};
    const int toCome = agreed.lastNumber - agreed.firstNumber + 1;
    const double months = std::floor(years * 12);
    if (months >= toCome || paidOffWith(without.schedule) - agreed.firstNumber + 1 <= months)
        return {EntryProblem::AlreadyEnds, 0, 0, paidOffWith(without.schedule)};
    if (months < 1)
        return {EntryProblem::UnderAMonth};

    Payoff payoff{EntryProblem::None, static_cast<int>(months)};
    const int lastAllowed = agreed.firstNumber - 1 + payoff.months;
    Extras extras = without.schedule.extras;
    extras.from = agreed.firstNumber;
    // The table's end falls as the extra rises (a lower balance never owes more interest), so the least extra that
    // ends it in time is found by halving: none is too little, and the whole balance clears it with the first
    // payment.
    Cents tooLittle = 0, enough = agreed.start;
    while (enough - tooLittle > 1) {
        extras.eachMonth = tooLittle + (enough - tooLittle) / 2;
        const Schedule table = withExtras(agreed, extras);
        (!table.refused() && paidOffWith(table) <= lastAllowed ? enough : tooLittle) = extras.eachMonth;
    }
    extras.eachMonth = enough;
    payoff.eachMonth = enough;
    payoff.paidOffWith = paidOffWith(withExtras(agreed, extras));
    return payoff;
}

} // namespace calc
