#include "whatif.h"

#include "numbers.h"

#include <algorithm>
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

// A payment number from the first to the last of the payments to come; nothing entered is the first of them.
Reading readPayment(std::string_view text, int first, int last, int &number)
{
    Reading reading = readEntry(text);
    number = first;
    if (reading.problem == EntryProblem::TooLarge)
        return {EntryProblem::NotAmongPayments, std::nullopt};
    if (reading.problem != EntryProblem::None || !reading.value)
        return reading;
    const double value = *reading.value;
    if (value != std::floor(value))
        return {EntryProblem::NotWhole, reading.value};
    if (value < first || value > last)
        return {EntryProblem::NotAmongPayments, reading.value};
    number = static_cast<int>(value);
    return reading;
}

// The changes as typed, read, in payment order; or the first entry that is wrong, by the change's place in the list.
struct ChangesRead {
    std::vector<RateChange> changes;
    std::vector<int> typedAt; // each change's place in the list as given
    WhatIfEntry entry = WhatIfEntry::None;
    EntryProblem problem = EntryProblem::None;
    int change = -1;
};

ChangesRead readChanges(const Schedule &agreed, std::span<const RateChangeTexts> texts)
{
    ChangesRead read;
    const auto refuse = [&read](int change, WhatIfEntry entry, EntryProblem problem) {
        read.changes.clear();
        read.typedAt.clear();
        read.change = change;
        read.entry = entry;
        read.problem = problem;
        return read;
    };
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const RateChangeTexts &typed = texts[at];
        const int change = static_cast<int>(at);
        if (empty(typed.rate))
            continue;
        // From: a whole number from the first payment to come; one beyond every payment comes after the loan ends.
        RateChange made{agreed.firstNumber, 0, 0, -1};
        const Reading from = readEntry(typed.from);
        if (from.problem == EntryProblem::NotANumber)
            return refuse(change, WhatIfEntry::ChangeFrom, from.problem);
        if (from.value) {
            const double value = *from.value;
            if (value != std::floor(value))
                return refuse(change, WhatIfEntry::ChangeFrom, EntryProblem::NotWhole);
            if (value < agreed.firstNumber)
                return refuse(change, WhatIfEntry::ChangeFrom, EntryProblem::BeforeTheFirst);
            made.from = value > maxPayments ? maxPayments + 1 : static_cast<int>(value);
        } else if (from.problem == EntryProblem::TooLarge) {
            made.from = maxPayments + 1;
        }
        const Reading rate = readEntry(typed.rate);
        if (rate.problem == EntryProblem::NotANumber)
            return refuse(change, WhatIfEntry::ChangeRate, rate.problem);
        if (rate.problem == EntryProblem::TooLarge)
            return refuse(change, WhatIfEntry::ChangeRate, EntryProblem::RateTooLarge);
        if (!(*rate.value > 0))
            return refuse(change, WhatIfEntry::ChangeRate, EntryProblem::RateNotAbove0);
        made.ratePercent = *rate.value;
        const Reading over = readEntry(typed.over);
        if (over.problem == EntryProblem::NotANumber)
            return refuse(change, WhatIfEntry::ChangeOver, over.problem);
        if (over.problem == EntryProblem::TooLarge)
            return refuse(change, WhatIfEntry::ChangeOver, EntryProblem::PastMostPayments);
        if (over.value) {
            const double value = *over.value;
            if (value != std::floor(value))
                return refuse(change, WhatIfEntry::ChangeOver, EntryProblem::CountNotWhole);
            if (!(value > 0))
                return refuse(change, WhatIfEntry::ChangeOver, EntryProblem::CountNotAbove0);
            // Its last payment, made.from + value - 1, is at most maxPayments.
            if (value > maxPayments + 1 - made.from)
                return refuse(change, WhatIfEntry::ChangeOver, EntryProblem::PastMostPayments);
            made.over = static_cast<int>(value);
        }
        read.changes.push_back(made);
        read.typedAt.push_back(change);
    }
    // In payment order; of two from one payment, the later in the list is refused (two beyond every payment come
    // too late, which the table says).
    std::vector<std::size_t> order(read.changes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&read](std::size_t a, std::size_t b) { return read.changes[a].from < read.changes[b].from; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int from = read.changes[order[i]].from;
        if (from == read.changes[order[i - 1]].from && from <= maxPayments)
            return refuse(read.typedAt[std::max(order[i], order[i - 1])], WhatIfEntry::ChangeFrom,
                          EntryProblem::SamePayment);
    }
    ChangesRead sorted;
    for (const std::size_t i : order) {
        sorted.changes.push_back(read.changes[i]);
        sorted.typedAt.push_back(read.typedAt[i]);
    }
    return sorted;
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

WhatIf whatIf(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes)
{
    WhatIf result{agreed};
    const auto refuse = [&result, &agreed](WhatIfEntry entry, EntryProblem problem, int change = -1) {
        result.schedule = agreed;
        result.entry = entry;
        result.problem = problem;
        result.change = change;
        return result;
    };
    if (agreed.refused())
        return result;
    Extras extras;
    ChangesRead read;
    if (isLoan(agreed)) {
        // The changes first, for the payments to come that a new term may bring.
        read = readChanges(agreed, changes);
        const int last = termEnd(agreed.lastNumber, read.changes);
        const std::pair<WhatIfEntry, Reading> readings[] = {
            {WhatIfEntry::EachMonth, readAmount(texts.eachMonth, extras.eachMonth)},
            {WhatIfEntry::From, readPayment(texts.from, agreed.firstNumber, last, extras.from)},
            {WhatIfEntry::OneTime, readAmount(texts.oneTime, extras.oneTime)},
            {WhatIfEntry::OneTimeWith, readPayment(texts.oneTimeWith, agreed.firstNumber, last, extras.oneTimeWith)},
        };
        for (const auto &[entry, reading] : readings) {
            if (reading.problem != EntryProblem::None)
                return refuse(entry, reading.problem);
        }
        if (read.problem != EntryProblem::None)
            return refuse(read.entry, read.problem, read.change);
    } else if (agreed.kind == CalculatorKind::CompoundInterest) {
        if (const Reading reading = readAmount(texts.deposit, extras.deposit); reading.problem != EntryProblem::None)
            return refuse(WhatIfEntry::Deposit, reading.problem);
    }
    if (!extras.any() && read.changes.empty())
        return result;
    result.schedule = withExtras(agreed, extras, read.changes);
    const std::vector<int> &typedAt = read.typedAt;
    const int paidOff = paidOffWith(result.schedule);
    // A change whose payment cannot be worked out: its rate is too large, or too small, for the formula.
    if (result.schedule.refusal == ScheduleRefusal::NoNewPayment) {
        for (std::size_t i = 0; i < result.schedule.rateChanges.size(); ++i) {
            const RateChange &change = result.schedule.rateChanges[i];
            if (change.payment < 0)
                return refuse(WhatIfEntry::ChangeRate,
                              change.ratePercent >= 1 ? EntryProblem::RateTooLarge : EntryProblem::RateTooSmall,
                              typedAt[i]);
        }
    }
    if (result.schedule.refused())
        return result;
    // A one-time extra or a rate change after the payment that clears the loan is never paid or made: said, with
    // when the loan ends.
    if (extras.oneTime > 0 && extras.oneTimeWith > paidOff) {
        refuse(WhatIfEntry::OneTimeWith, EntryProblem::AfterPaidOff);
        result.paidOffWith = paidOff;
        return result;
    }
    for (std::size_t i = 0; i < result.schedule.rateChanges.size(); ++i) {
        if (result.schedule.rateChanges[i].payment < 0) {
            refuse(WhatIfEntry::ChangeFrom, EntryProblem::ChangeTooLate, typedAt[i]);
            result.paidOffWith = paidOff;
            return result;
        }
    }
    return result;
}

Payoff payoffWithin(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes)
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
    // The one-time extra and the rate changes as entered, and from the first payment to come the extra each month
    // that is sought; with the other entries wrong there is no answer to give.
    WhatIfTexts others = texts;
    others.eachMonth = {};
    others.from = {};
    const WhatIf without = whatIf(agreed, others, changes);
    if (without.refused() || without.schedule.refused())
        return {};
    const int toCome = termEnd(without.schedule) - agreed.firstNumber + 1;
    const double months = std::floor(years * 12);
    if (months >= toCome || paidOffWith(without.schedule) - agreed.firstNumber + 1 <= months)
        return {EntryProblem::AlreadyEnds, 0, 0, paidOffWith(without.schedule)};
    if (months < 1)
        return {EntryProblem::UnderAMonth};

    Payoff payoff{EntryProblem::None, static_cast<int>(months)};
    const int lastAllowed = agreed.firstNumber - 1 + payoff.months;
    // The rate changes, with which the extras are paid on the table as agreed.
    const std::vector<RateChange> &changed = without.schedule.rateChanges;
    Extras extras = without.schedule.extras;
    extras.from = agreed.firstNumber;
    // The table's end falls as the extra rises (a lower balance never owes more interest, nor a larger payment after
    // a change), so the least extra that ends it in time is found by halving: none is too little, and the whole
    // balance clears it with the first payment.
    Cents tooLittle = 0, enough = agreed.start;
    while (enough - tooLittle > 1) {
        extras.eachMonth = tooLittle + (enough - tooLittle) / 2;
        const Schedule table = withExtras(agreed, extras, changed);
        (!table.refused() && paidOffWith(table) <= lastAllowed ? enough : tooLittle) = extras.eachMonth;
    }
    extras.eachMonth = enough;
    payoff.eachMonth = enough;
    payoff.paidOffWith = paidOffWith(withExtras(agreed, extras, changed));
    return payoff;
}

KeptEntries keptEntries(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes)
{
    KeptEntries kept;
    kept.changes.assign(changes.size(), true);
    if (agreed.refused() || !isLoan(agreed))
        return kept;
    // The changes in payment order, each kept when its payment is among those to come: the new loan's, or those of a
    // new term kept before it.
    struct Typed {
        std::size_t at;
        double from;
    };
    std::vector<Typed> order;
    for (std::size_t at = 0; at < changes.size(); ++at) {
        const Reading from = readEntry(changes[at].from);
        const bool whole = from.value && *from.value == std::floor(*from.value);
        if (from.problem != EntryProblem::None || (from.value && !whole))
            kept.changes[at] = false;
        else
            order.push_back({at, from.value.value_or(agreed.firstNumber)});
    }
    std::stable_sort(order.begin(), order.end(), [](const Typed &a, const Typed &b) { return a.from < b.from; });
    int last = agreed.lastNumber;
    for (const Typed &change : order) {
        if (change.from < agreed.firstNumber || change.from > last) {
            kept.changes[change.at] = false;
            continue;
        }
        const Reading over = readEntry(changes[change.at].over);
        if (over.value && *over.value == std::floor(*over.value) && *over.value > 0 &&
            *over.value <= maxPayments + 1 - change.from)
            last = static_cast<int>(change.from + *over.value - 1);
    }
    // The extras' payment numbers, among the payments of the term with the changes kept.
    int unused = 0;
    kept.eachMonth = readPayment(texts.from, agreed.firstNumber, last, unused).problem == EntryProblem::None;
    kept.oneTime = readPayment(texts.oneTimeWith, agreed.firstNumber, last, unused).problem == EntryProblem::None;
    WhatIfTexts years{};
    years.within = texts.within;
    kept.within = payoffWithin(agreed, years).problem != EntryProblem::AlreadyEnds;
    return kept;
}

} // namespace calc
