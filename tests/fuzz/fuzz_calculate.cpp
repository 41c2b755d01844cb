// Fuzzes calculate: every calculator, field texts of every kind, regional settings of every kind.
//
// Input, byte by byte (see fuzzsupport.h for the settings; missing bytes read as 0):
//   1 byte   the calculator
//   the regional settings
//   4 fields, each a byte saying how it is written, then: 0 any text (a byte with its length, then its bytes);
//            1 any 8 bytes as a double, written shortest (which may give "1e+300", "-inf" or "nan"); 2 a signed
//            byte, written as an integer
//   6 what-if entries, written as the fields are: extra each month, from, one-time extra, with, deposit, within
//   1 byte   how many rate changes (0 to 5, the byte modulo 6), then each change's from, rate and over, written as
//            the fields are
//
// Properties, against a second evaluation written here from the formulas, with the fields read by readNumber and
// the powers by calc::power (the power tests check it against mpmath; the C library's pow misrounds some, such as
// 0.9999999999999999 to the power -1):
// - calculate fails exactly when a field it uses is too large for a double or a step of the formula is not
//   finite;
// - when it succeeds its text is "$ " and the formatted amount, or the formatted rate and " %";
// - under English (United States) settings an amount has the shape "$ -?d{1,3}(,ddd)*.dd" and a rate
//   "-?d{1,3}(,ddd)*.dddd %";
// - the table behind the result (calc/schedule.h) is refused when calculate fails; otherwise it holds at most
//   1,200 payments or 1,001 years, a loan's rows add up (payment = interest + principal, the balance falls by the
//   principal part to 0.00, the principal parts sum to the starting balance, every payment but the last is the
//   regular one), and the figure the result shows is the table's own: the regular payment or starting balance of a
//   loan, the last year's balance or interest, the entered count's rate;
// - with the what-if entries (calc/whatif.h), a table that is not refused adds up likewise (payment + extra =
//   interest + principal), never ends later nor owes more interest than the table as agreed, and pays every
//   payment but the last whole; savings with deposits add up year by year (the balance is the year before's, the
//   deposits and the interest) and never hold less than without them; a refused entry gives the table as agreed;
//   the least extra each month to pay a loan off within some years ends it in time, and a cent less does not;
// - with rate changes as well, a loan's table that is not refused holds at most 1,200 payments, the last numbered
//   1,200 at most, its rows add up, its balance falls to 0.00, and every payment but the last is the regular payment
//   in force (the one agreed, then each change's from its payment on, a change in payment order, each from a payment
//   the table reaches); a refused entry or change gives the table as agreed.

#include "calculation.h"
#include "fuzzsupport.h"
#include "numbers.h"
#include "power.h"
#include "schedule.h"
#include "whatif.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using calc::CalculatorKind;
using fuzz::fail;
using fuzz::quoted;
using fuzz::shown;

struct Evaluation {
    bool failed = false;
    double value = 0;
    bool rate = false;
    std::string steps; // each step's value, for a message
};

// The formulas, step by step. Fields that a calculator does not use are never read.
Evaluation evaluate(CalculatorKind kind, const std::array<std::string, 4> &fields)
{
    Evaluation e;
    std::array<double, 4> v{};
    const auto use = [&](int count) {
        for (int f = 0; f < count; ++f) {
            const std::optional<double> read = calc::readNumber(fields[static_cast<std::size_t>(f)]);
            e.failed = e.failed || !read;
            v[static_cast<std::size_t>(f)] = read.value_or(0);
            e.steps += "V" + std::to_string(f + 1) + "=" + shown(read) + " ";
        }
    };
    const auto steps = [&](std::initializer_list<double> values) {
        for (const double s : values) {
            e.failed = e.failed || !std::isfinite(s);
            e.steps += shown(s) + " ";
        }
    };
    switch (kind) {
    case CalculatorKind::SimpleInterest: {
        use(3);
        const double r = v[1] / 100;
        const double principalTimesRate = v[0] * r;
        const double interest = principalTimesRate * v[2];
        steps({r, principalTimesRate, interest});
        e.value = interest;
        break;
    }
    case CalculatorKind::CompoundInterest: {
        use(4);
        const double r = v[1] / 100;
        const double n = v[2] * v[3];
        const double i = r / v[3];
        const double base = 1 + i;
        const double f = calc::power(base, n);
        const double balance = v[0] * f;
        steps({r, n, i, base, f, balance});
        e.value = balance;
        break;
    }
    case CalculatorKind::EffectiveRate: {
        use(2);
        const double r = v[0] / 100;
        const double i = r / v[1];
        const double base = 1 + i;
        const double f = calc::power(base, v[1]);
        const double growth = f - 1;
        const double rate = growth * 100;
        steps({r, i, base, f, growth, rate});
        e.value = rate;
        e.rate = true;
        break;
    }
    case CalculatorKind::AmortizedLoan: {
        use(3);
        const double yearly = v[1] / 100;
        const double i = yearly / 12;
        const double a = v[0] * i;
        const double base = 1 + i;
        const double p = calc::power(base, -v[2]);
        const double d = 1 - p;
        const double payment = a / d;
        steps({yearly, i, a, base, p, d, payment});
        e.value = payment;
        break;
    }
    case CalculatorKind::RemainingBalance: {
        use(4);
        const double yearly = v[1] / 100;
        const double i = yearly / 12;
        const double remaining = v[3] - v[2];
        const double base = 1 + i;
        const double p = calc::power(base, remaining);
        const double d = 1 - p;
        const double q = d / i;
        const double balance = v[0] * q;
        steps({yearly, i, remaining, base, p, d, q, balance});
        e.value = balance;
        break;
    }
    }
    return e;
}

std::string fieldFrom(fuzz::Bytes &bytes)
{
    switch (bytes.byte() % 3) {
    case 0:
        return bytes.text();
    case 1:
        return shown(bytes.float64());
    default:
        return std::to_string(static_cast<std::int8_t>(bytes.byte()));
    }
}

// The table behind a result, against the result and its own sums.
void checkSchedule(CalculatorKind kind, const std::array<std::string, 4> &fields,
                   const calc::CalculationOutcome &outcome, const calc::RegionalSettings &settings,
                   const std::string &context)
{
    const calc::Schedule schedule = calc::schedule(kind, {fields[0], fields[1], fields[2], fields[3]});
    if (outcome.failed()) {
        if (!schedule.refused())
            fail("no table behind a failed calculation", context);
        return;
    }
    if (schedule.refused())
        return;
    const auto dollars = [&](calc::Cents cents) { return calc::formatUnits(cents, 2, settings, "$ "); };
    // A loan's table by its payments, savings by their years (a fractional last year is a row of its own).
    const std::size_t most =
        schedule.payments.empty() ? std::size_t(calc::maxYears) + 1 : std::size_t(calc::maxPayments);
    if (schedule.rowCount() > most || schedule.rowCount() == 0)
        fail("a table holds 1 to 1,200 payments or 1 to 1,001 years", context);
    if (!schedule.payments.empty()) {
        calc::Cents balance = schedule.start, principal = 0;
        int number = schedule.payments.front().number;
        for (const calc::LoanPayment &row : schedule.payments) {
            const bool last = &row == &schedule.payments.back();
            if (row.number != number++ || row.payment != row.interest + row.principal || row.principal <= 0 ||
                row.interest < 0 || row.balance != balance - row.principal ||
                (!last && row.payment != schedule.regularPayment))
                fail("a loan's rows add up", context + "\nat payment " + std::to_string(row.number));
            balance = row.balance;
            principal += row.principal;
        }
        if (balance != 0 || principal != schedule.start || schedule.payments.size() > std::size_t(calc::maxPayments))
            fail("a loan's balance falls to 0.00 and its principal parts sum to the starting balance", context);
        const calc::Cents shown = kind == CalculatorKind::AmortizedLoan ? schedule.regularPayment : schedule.start;
        if (dollars(shown) != outcome.text())
            fail("the result is the table's payment or starting balance", context + "\ntable: " + dollars(shown));
    }
    if (!schedule.years.empty()) {
        const calc::YearEnd &last = schedule.years.back();
        const calc::Cents shown =
            kind == CalculatorKind::CompoundInterest ? last.balance : last.balance - schedule.start;
        if (dollars(shown) != outcome.text())
            fail("the result is the table's last year", context + "\ntable: " + dollars(shown));
    }
    if (!schedule.rates.empty()) {
        int entered = 0;
        for (const calc::CompoundingRate &row : schedule.rates) {
            if (row.entered && calc::formatFixed(row.ratePercent, 4, settings, "", " %") != outcome.text())
                fail("the result is the entered count's rate", context);
            entered += row.entered ? 1 : 0;
        }
        if (entered != 1 || !schedule.rates.back().continuous)
            fail("one row is the entered count's, and the last the continuous rate", context);
    }
}

// A loan's table with rate changes: in payment order, its rows adding up to a balance of 0.00, each payment but the
// last the one in force.
void checkChanged(const calc::Schedule &table, const std::string &context)
{
    calc::Cents balance = table.start, regular = table.regularPayment;
    int number = table.firstNumber;
    auto change = table.rateChanges.begin();
    for (const calc::LoanPayment &row : table.payments) {
        if (change != table.rateChanges.end() && change->from == row.number) {
            if (change->payment < 0)
                fail("a change the table reaches has its payment", context);
            regular = (change++)->payment;
        }
        const bool last = &row == &table.payments.back();
        if (row.number != number++ || row.payment + row.extra != row.interest + row.principal || row.principal <= 0 ||
            row.interest < 0 || row.balance != balance - row.principal || (!last && row.payment != regular))
            fail("with rate changes a loan's rows add up", context + "\nat payment " + std::to_string(row.number));
        balance = row.balance;
    }
    if (balance != 0 || table.payments.size() > std::size_t(calc::maxPayments) ||
        table.payments.back().number > calc::maxPayments || change != table.rateChanges.end())
        fail("with rate changes a loan ends at 0.00 within 1,200 payments, every change made", context);
}

// The table with the what-if entries and rate changes, against the table as agreed.
void checkWhatIf(const calc::Schedule &agreed, const std::array<std::string, 6> &entries,
                 const std::vector<calc::RateChangeTexts> &changes, const std::string &context)
{
    const calc::WhatIfTexts texts{entries[0], entries[1], entries[2], entries[3], entries[4], entries[5]};
    const calc::WhatIf result = calc::whatIf(agreed, texts, changes);
    const calc::Schedule &table = result.schedule;
    if (result.refused() || (!table.extras.any() && table.rateChanges.empty())) {
        if (table.payments != agreed.payments || table.years != agreed.years || table.extras.any() ||
            !table.rateChanges.empty())
            fail("a refused entry, or none, gives the table as agreed", context);
        return;
    }
    if (table.refused())
        return;
    if (!table.rateChanges.empty()) {
        checkChanged(table, context);
    } else if (!table.payments.empty()) {
        calc::Cents balance = table.start, interest = 0, agreedInterest = 0;
        for (const calc::LoanPayment &row : table.payments) {
            const bool last = &row == &table.payments.back();
            if (row.payment + row.extra != row.interest + row.principal || row.principal <= 0 || row.extra < 0 ||
                row.balance != balance - row.principal || (!last && row.payment != table.regularPayment))
                fail("with extras a loan's rows add up", context + "\nat payment " + std::to_string(row.number));
            balance = row.balance;
            interest += row.interest;
        }
        for (const calc::LoanPayment &row : agreed.payments)
            agreedInterest += row.interest;
        if (balance != 0 || table.payments.size() > agreed.payments.size() || interest > agreedInterest)
            fail("with extras a loan ends at 0.00, no later and with no more interest than agreed", context);
    }
    if (!table.years.empty()) {
        calc::Cents before = table.start;
        for (std::size_t row = 0; row < table.years.size(); ++row) {
            const calc::YearEnd &year = table.years[row];
            if (year.balance != before + year.deposits + year.interest || year.interest < 0 ||
                year.balance < agreed.years[row].balance)
                fail("with deposits savings add up year by year", context + "\nat row " + std::to_string(row));
            before = year.balance;
        }
    }

    const calc::Payoff payoff = calc::payoffWithin(agreed, texts, changes);
    if (payoff.problem != calc::EntryProblem::None || payoff.months == 0)
        return;
    const auto paidOffWith = [&](calc::Cents eachMonth) {
        calc::Extras extras = table.extras;
        extras.eachMonth = eachMonth;
        extras.from = agreed.firstNumber;
        calc::Schedule changed = agreed;
        changed.rateChanges = table.rateChanges;
        const calc::Schedule paid = calc::withExtras(changed, extras);
        return paid.refused() ? agreed.lastNumber + 1 : paid.payments.back().number;
    };
    const int lastAllowed = agreed.firstNumber - 1 + payoff.months;
    if (paidOffWith(payoff.eachMonth) > lastAllowed || paidOffWith(payoff.eachMonth - 1) <= lastAllowed)
        fail("the least extra to pay off in time ends the loan in time, and a cent less does not", context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes bytes(data, size);
    const auto kind = static_cast<CalculatorKind>(bytes.byte() % 5);
    bool english = false;
    const calc::RegionalSettings settings = fuzz::settingsFrom(bytes, &english);
    std::array<std::string, 4> fields;
    for (std::string &field : fields)
        field = fieldFrom(bytes);

    const calc::CalculationOutcome outcome =
        calc::calculate(kind, {fields[0], fields[1], fields[2], fields[3]}, settings);
    const Evaluation expected = evaluate(kind, fields);

    const auto context = [&] {
        std::string text = "calculator " + std::to_string(static_cast<int>(kind)) + ", fields";
        for (const std::string &field : fields)
            text += " " + quoted(field, 80);
        text += "\n" + fuzz::describe(settings) + "\nsteps: " + expected.steps + "\ngives " +
                (outcome.failed() ? std::string("a failure") : quoted(outcome.text()));
        return text;
    };
    if (outcome.failed() != expected.failed)
        fail(expected.failed ? "calculate fails when a field is too large or a step is not finite"
                             : "calculate succeeds when every field reads and every step is finite",
             context());
    checkSchedule(kind, fields, outcome, settings, context());
    std::array<std::string, 6> entries;
    for (std::string &entry : entries)
        entry = fieldFrom(bytes);
    std::vector<std::string> changeTexts(std::size_t(bytes.byte() % 6) * 3);
    for (std::string &text : changeTexts)
        text = fieldFrom(bytes);
    std::vector<calc::RateChangeTexts> changes;
    for (std::size_t i = 0; i + 2 < changeTexts.size(); i += 3)
        changes.push_back({changeTexts[i], changeTexts[i + 1], changeTexts[i + 2]});
    if (!outcome.failed()) {
        std::string withEntries = context() + "\nentries";
        for (const std::string &entry : entries)
            withEntries += " " + quoted(entry, 80);
        withEntries += "\nrate changes";
        for (const std::string &text : changeTexts)
            withEntries += " " + quoted(text, 80);
        checkWhatIf(calc::schedule(kind, {fields[0], fields[1], fields[2], fields[3]}), entries, changes,
                    withEntries);
    }
    if (outcome.failed())
        return 0;

    const std::string number = calc::formatFixed(expected.value, expected.rate ? 4 : 2, settings);
    const std::string text = expected.rate ? number + " %" : "$ " + number;
    if (outcome.text() != text)
        fail("the result is the formatted value of the formula", context() + "\nexpected " + quoted(text));

    if (english) {
        const std::string_view shape = expected.rate ? std::string_view(outcome.text()).substr(0, number.size())
                                                     : std::string_view(outcome.text()).substr(2);
        const bool framed = expected.rate ? outcome.text().ends_with(" %") : outcome.text().starts_with("$ ");
        if (!framed || !fuzz::hasEnglishShape(shape, expected.rate ? 4 : 2) || !fuzz::hasNoSpecialWords(shape))
            fail(expected.rate ? "an English (United States) rate has the shape -?d{1,3}(,ddd)*.dddd %"
                               : "an English (United States) amount has the shape $ -?d{1,3}(,ddd)*.dd",
                 context());
    }
    return 0;
}
