#include "scheduletexts.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

using calc::CalculatorKind;
using calc::ScheduleRefusal;

namespace {

// The number in a field as the calculation reads it; 0 for one too large, which makes no table anyway.
double valueOf(const QStringList &fields, int number)
{
    return calc::readNumber(fields.value(number - 1).toStdString()).value_or(0);
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// A count that the plural forms of a translation choose a form for by its number (translate()'s last argument); a
// count with a fraction has a form of its own.
bool isWhole(double count)
{
    return count == std::floor(count) && count < 1e9;
}

} // namespace

QStringList ScheduleTexts::headers(CalculatorKind kind)
{
    switch (kind) {
    case CalculatorKind::AmortizedLoan:
    case CalculatorKind::RemainingBalance:
        //: The columns of a loan's table: the payment's number, the payment, the interest and principal parts of it
        //: and the balance of the loan left after it.
        return {tr("No."), tr("Payment"), tr("Interest", "loan"), tr("Principal", "repaid"), tr("Balance", "loan")};
    case CalculatorKind::CompoundInterest:
        //: The columns of a savings table: the year, the interest earned in it and the savings' balance at its end.
        return {tr("Year"), tr("Interest", "savings"), tr("Balance", "savings")};
    case CalculatorKind::SimpleInterest:
        //: The columns of a simple-interest table: the year, the interest of that year, and the principal plus the
        //: interest to that year's end.
        return {tr("Year"), tr("Interest", "savings"), tr("Total")};
    case CalculatorKind::EffectiveRate:
        //: The columns of the table of effective rates: how many times a year the rate is compounded, and the
        //: effective annual rate that gives.
        return {tr("Compoundings per Year"), tr("Effective Rate")};
    }
    return {};
}

QStringList ScheduleTexts::headers(const calc::Schedule &schedule)
{
    QStringList names = headers(schedule.kind);
    if (schedule.extras.any()) {
        if (!schedule.payments.empty())
            //: The column of a loan's table with what was paid on top of each payment.
            names.insert(2, tr("Extra"));
        else if (!schedule.years.empty())
            //: The column of a savings table with the deposits made in each year.
            names.insert(1, tr("Deposits"));
    }
    if (!schedule.rateChanges.empty() && !schedule.payments.empty())
        //: The column of a loan's table with the yearly rate each payment is made at, when the rate changes.
        names.insert(1, tr("Rate"));
    return names;
}

QString ScheduleTexts::continuously()
{
    //: In the column of compoundings per year: compounded continuously, without end.
    return tr("continuously");
}

QString ScheduleTexts::entered(const QString &count)
{
    //: The number of compoundings the user typed, marked among the others.
    return tr("%1 (entered)").arg(count);
}

QString ScheduleTexts::dollars(calc::Cents cents) const
{
    return fromStd(calc::formatUnits(cents, 2, m_settings, "$ "));
}

QString ScheduleTexts::percent(double ratePercent) const
{
    return fromStd(calc::formatFixed(ratePercent, 4, m_settings, "", " %"));
}

QString ScheduleTexts::count(double value) const
{
    return fromStd(calc::formatCount(value, m_settings));
}

QString ScheduleTexts::years(double years) const
{
    if (years == 1)
        return tr("1 year");
    if (isWhole(years))
        //: A whole number of years (more than one): %1 is the number, written in the user's number format.
        return tr("%1 years", nullptr, int(years)).arg(count(years));
    //: A number of years with a fraction, such as 2.5.
    return tr("%1 years", "a fraction").arg(count(years));
}

QString ScheduleTexts::timesAYear(double times) const
{
    if (times == 1)
        return tr("once a year");
    if (isWhole(times))
        //: How often interest is compounded: %1 is a whole number of times (more than one).
        return tr("%1 times a year", nullptr, int(times)).arg(count(times));
    //: How often interest is compounded: %1 is a number with a fraction, such as 2.5.
    return tr("%1 times a year", "a fraction").arg(count(times));
}

QString ScheduleTexts::heading(CalculatorKind kind, const QStringList &fields) const
{
    const QString rate = count(valueOf(fields, kind == CalculatorKind::EffectiveRate ? 1 : 2)) + QStringLiteral(" %");
    const auto amount = [&](int number) {
        return fromStd(calc::formatFixed(valueOf(fields, number), 2, m_settings, "$ ", ""));
    };
    switch (kind) {
    case CalculatorKind::SimpleInterest:
        return tr("Simple interest on %1 at %2 a year for %3").arg(amount(1), rate, years(valueOf(fields, 3)));
    case CalculatorKind::CompoundInterest:
        return tr("%1 at %2 a year, compounded %3 for %4")
            .arg(amount(1), rate, timesAYear(valueOf(fields, 4)), years(valueOf(fields, 3)));
    case CalculatorKind::EffectiveRate:
        return tr("A nominal rate of %1 a year, compounded %2").arg(rate, timesAYear(valueOf(fields, 2)));
    case CalculatorKind::AmortizedLoan:
        return tr("A loan of %1 at %2 a year, repaid in %3 monthly payments")
            .arg(amount(1), rate, count(valueOf(fields, 3)));
    case CalculatorKind::RemainingBalance: {
        const double payments = valueOf(fields, 3), made = valueOf(fields, 4);
        return tr("Monthly payments of %1 at %2 a year: %3 of %4 made, %5 to come")
            .arg(amount(1), rate, count(made), count(payments), count(payments - made));
    }
    }
    return {};
}

QString ScheduleTexts::totals(const calc::Schedule &schedule) const
{
    if (!schedule.payments.empty()) {
        const calc::LoanTotals sums = calc::loanTotals(schedule);
        const int payments = int(schedule.payments.size());
        if (payments == 1)
            return tr("One payment of %1, %2 of it interest.").arg(dollars(sums.paid), dollars(sums.interest));
        // The count in the user's number format (1,200), its plural form chosen by its number.
        if (sums.lastPayment == schedule.regularPayment)
            //: The totals of a loan's table: %1 payments (more than one) of the amount %2; %3 paid in all, %4 of it
            //: interest.
            return tr("%1 payments of %2: %3 in all, %4 of it interest.", nullptr, payments)
                .arg(count(payments), dollars(schedule.regularPayment), dollars(sums.paid), dollars(sums.interest));
        //: The totals of a loan's table: %1 payments (more than one) of the amount %2, the last one %3 (it clears the
        //: balance); %4 paid in all, %5 of it interest.
        return tr("%1 payments of %2 (the last %3): %4 in all, %5 of it interest.", nullptr, payments)
            .arg(count(payments), dollars(schedule.regularPayment), dollars(sums.lastPayment), dollars(sums.paid),
                 dollars(sums.interest));
    }
    if (!schedule.years.empty()) {
        const calc::YearEnd &last = schedule.years.back();
        if (schedule.kind == CalculatorKind::CompoundInterest)
            return tr("%1 grows to %2 in %3: %4 of interest.")
                .arg(dollars(schedule.start), dollars(last.balance), years(last.year),
                     dollars(last.balance - schedule.start));
        return tr("%1 of interest in %2: %3 with the principal.")
            .arg(dollars(last.balance - schedule.start), years(last.year), dollars(last.balance));
    }
    if (!schedule.rates.empty()) {
        const auto entered = std::find_if(schedule.rates.begin(), schedule.rates.end(),
                                          [](const calc::CompoundingRate &row) { return row.entered; });
        const auto once = std::find_if(schedule.rates.begin(), schedule.rates.end(),
                                       [](const calc::CompoundingRate &row) { return row.perYear == 1; });
        if (entered == schedule.rates.end() || once == schedule.rates.end())
            return {};
        return tr("Compounded %1 the rate comes to %2 a year; compounded once a year %3, continuously %4.")
            .arg(timesAYear(entered->perYear), percent(entered->ratePercent), percent(once->ratePercent),
                 percent(schedule.rates.back().ratePercent));
    }
    return {};
}

QString ScheduleTexts::note(CalculatorKind kind)
{
    switch (kind) {
    case CalculatorKind::AmortizedLoan:
    case CalculatorKind::RemainingBalance:
        return tr("Made as a lender makes it: each month's interest rounded to the cent, the last payment clearing "
                  "the balance.");
    case CalculatorKind::CompoundInterest:
        return tr("Each year's balance is the result for that many years, rounded to the cent.");
    case CalculatorKind::SimpleInterest:
        return tr("Each year's total is the principal and the interest to that year's end, rounded to the cent.");
    case CalculatorKind::EffectiveRate:
        return tr("The same nominal rate compounded that many times a year; the marked row is the count entered.");
    }
    return {};
}

QString ScheduleTexts::refusal(CalculatorKind kind, ScheduleRefusal refusal) const
{
    switch (refusal) {
    case ScheduleRefusal::None:
        return {};
    case ScheduleRefusal::NoResult:
        return tr("These entries give no result, and so no schedule.");
    case ScheduleRefusal::PaymentsNotWhole:
        return tr("A schedule needs a whole number of payments from 1 to %1.")
            .arg(fromStd(calc::formatUnits(calc::maxPayments, 0, m_settings)));
    case ScheduleRefusal::PaymentsMadeOutside:
        return tr("A schedule needs the payments made as a whole number from 0 to the number of payments.");
    case ScheduleRefusal::NothingLeft:
        return tr("Every payment has been made: there is no payment left to show.");
    case ScheduleRefusal::NegativeAmount:
        return tr("A schedule needs an amount that is not negative.");
    case ScheduleRefusal::NegativeRate:
        return tr("A schedule needs an interest rate that is not negative.");
    case ScheduleRefusal::NothingToRepay:
        return tr("There is nothing to repay: the balance is %1.").arg(dollars(0));
    case ScheduleRefusal::YearsOutside:
        return tr("A schedule needs a time of more than 0 and at most %1 years.")
            .arg(fromStd(calc::formatUnits(calc::maxYears, 0, m_settings)));
    case ScheduleRefusal::CompoundingsNotPositive:
        return tr("A schedule needs more than 0 compoundings a year.");
    case ScheduleRefusal::NeverRepaid:
        return tr("The payment never repays the loan: it does not cover a month's interest, so the balance would "
                  "not fall.");
    case ScheduleRefusal::TooLarge:
    // A rate change's payment beyond the formula is said of its rate (entryProblem) before it comes here.
    case ScheduleRefusal::NoNewPayment:
        if (kind == CalculatorKind::EffectiveRate)
            return tr("The rate is too large to compare with other compounding counts.");
        return tr("The amounts are too large for a schedule, which counts up to %1.").arg(dollars(calc::maxCents));
    }
    return {};
}

QString ScheduleTexts::outdated(const QString &result)
{
    return tr("These figures belong to the last result, %1: the entries have changed since.").arg(result);
}

QString ScheduleTexts::chartDescription(const calc::Schedule &schedule) const
{
    if (!schedule.payments.empty()) {
        const std::vector<calc::LoanYear> loanYears = calc::loanYears(schedule);
        return tr("The balance, from %1 to %2 over %3, and each year's payments split into interest and principal: "
                  "the interest from %4 in the first year to %5 in the last.")
            .arg(dollars(schedule.start), dollars(loanYears.back().balance), years(double(loanYears.size())),
                 dollars(loanYears.front().interest), dollars(loanYears.back().interest));
    }
    if (!schedule.years.empty()) {
        const calc::YearEnd &last = schedule.years.back();
        if (schedule.kind == CalculatorKind::CompoundInterest)
            return tr("The balance year by year, from %1 to %2 over %3.")
                .arg(dollars(schedule.start), dollars(last.balance), years(last.year));
        return tr("The principal and the interest to date year by year, from %1 to %2 over %3.")
            .arg(dollars(schedule.start), dollars(last.balance), years(last.year));
    }
    if (!schedule.rates.empty())
        return tr("The effective rate by compoundings per year, from %1 compounded once a year to %2 compounded "
                  "continuously.")
            .arg(percent(std::find_if(schedule.rates.begin(), schedule.rates.end(),
                                      [](const calc::CompoundingRate &row) { return row.perYear == 1; })
                             ->ratePercent),
                 percent(schedule.rates.back().ratePercent));
    return {};
}

QString ScheduleTexts::chartDescription(const calc::Schedule &agreed, const calc::Schedule &table) const
{
    if ((!table.extras.any() && table.rateChanges.empty()) || table.refused())
        return chartDescription(table);
    if (!table.rateChanges.empty()) {
        const std::vector<calc::LoanYear> loanYears = calc::loanYears(table);
        //: What a loan's chart shows when the rate changes, for a screen reader: %3 and %4 are lengths of time.
        return tr("The balance, from %1 to %2 over %3 with the rate changes, over %4 as agreed, and each year's "
                  "payments split into interest and principal: the interest from %5 in the first year to %6 in the "
                  "last.")
            .arg(dollars(table.start), dollars(loanYears.back().balance), years(double(loanYears.size())),
                 years(double(calc::loanYears(agreed).size())), dollars(loanYears.front().interest),
                 dollars(loanYears.back().interest));
    }
    if (!table.payments.empty()) {
        const std::vector<calc::LoanYear> loanYears = calc::loanYears(table);
        //: What a loan's chart shows with extra payments, for a screen reader: %3 and %4 are lengths of time.
        return tr("The balance, from %1 to %2 over %3 with the extras, over %4 as agreed, and each year's payments "
                  "split into interest and principal: the interest from %5 in the first year to %6 in the last.")
            .arg(dollars(table.start), dollars(loanYears.back().balance), years(double(loanYears.size())),
                 years(double(calc::loanYears(agreed).size())), dollars(loanYears.front().interest),
                 dollars(loanYears.back().interest));
    }
    if (!table.years.empty())
        //: What a savings chart shows with a deposit each month, for a screen reader.
        return tr("The balance year by year with the deposits, from %1 to %2 over %3; without them %4.")
            .arg(dollars(table.start), dollars(table.years.back().balance), years(table.years.back().year),
                 dollars(agreed.years.back().balance));
    return {};
}

QString ScheduleTexts::months(int months) const
{
    const int wholeYears = months / 12, rest = months % 12;
    //: A number of months, fewer than twelve and more than one: %1 is the number.
    const QString restText = rest == 1 ? tr("1 month") : tr("%1 months", nullptr, rest).arg(count(rest));
    if (wholeYears == 0)
        return restText;
    if (rest == 0)
        return years(wholeYears);
    //: A length of time: %1 is a number of years ("2 years"), %2 of months ("3 months").
    return tr("%1 and %2", "years and months").arg(years(wholeYears), restText);
}

QString ScheduleTexts::whatIfTotals(const calc::Schedule &agreed, const calc::Schedule &table) const
{
    if (!table.payments.empty()) {
        const calc::LoanTotals was = calc::loanTotals(agreed), is = calc::loanTotals(table);
        const int paidOffWith = table.payments.back().number, agreedEnd = agreed.payments.back().number;
        const QString interest = dollars(is.interest), saved = dollars(was.interest - is.interest),
                      extra = dollars(is.extra);
        if (paidOffWith == agreedEnd)
            //: A loan with extra payments that still ends with its last payment: %1 is that payment's number,
            //: %2 the interest in all, %3 how much less than without the extras, %4 the extras paid in all.
            return tr("Paid off with payment %1, as agreed: %2 of interest, %3 less, with %4 of extras.")
                .arg(count(paidOffWith), interest, saved, extra);
        //: A loan with extra payments: paid off with payment %1 instead of the last as agreed, %2; %3 how much
        //: sooner ("9 years"), %4 the interest in all, %5 how much less, %6 the extras paid in all.
        return tr("Paid off with payment %1 instead of %2, %3 sooner: %4 of interest, %5 less, with %6 of extras.")
            .arg(count(paidOffWith), count(agreedEnd), months(agreedEnd - paidOffWith), interest, saved, extra);
    }
    if (!table.years.empty()) {
        calc::Cents deposits = 0;
        for (const calc::YearEnd &year : table.years)
            deposits += year.deposits;
        const calc::YearEnd &last = table.years.back();
        //: Savings with a deposit each month: %1 the principal, %2 the deposits in all, %3 the balance at the end,
        //: %4 how long, %5 the interest in all, %6 the balance without the deposits.
        return tr("%1 and %2 of deposits grow to %3 in %4: %5 of interest; without the deposits, %6.")
            .arg(dollars(table.start), dollars(deposits), dollars(last.balance), years(last.year),
                 dollars(last.balance - table.start - deposits), dollars(agreed.years.back().balance));
    }
    return {};
}

QString ScheduleTexts::entryProblem(const calc::Schedule &agreed, calc::EntryProblem problem, const QString &caption,
                                    int paidOffWith) const
{
    using calc::EntryProblem;
    // The caption as the window shows it, within quotation marks.
    //: An entry's caption quoted within a sentence.
    const QString quoted = tr("“%1”").arg(caption);
    switch (problem) {
    case EntryProblem::None:
        return {};
    case EntryProblem::NotANumber:
        return tr("%1 is not a number.").arg(quoted);
    case EntryProblem::Negative:
        return tr("%1 cannot be negative.").arg(quoted);
    case EntryProblem::TooLarge:
        return tr("%1 is more than a schedule counts, %2.").arg(quoted, dollars(calc::maxCents));
    case EntryProblem::NotWhole:
        return tr("%1 needs a whole payment number.").arg(quoted);
    case EntryProblem::NotAmongPayments:
        //: %2 and %3 are the numbers of the first and the last payment to come.
        return tr("%1 needs one of the payments to come, %2 to %3.")
            .arg(quoted, count(agreed.firstNumber), count(agreed.lastNumber));
    case EntryProblem::AfterPaidOff:
        return tr("The one-time extra comes too late: the loan is paid off with payment %1.").arg(count(paidOffWith));
    case EntryProblem::NotAbove0:
        return tr("%1 needs a number of years above 0.").arg(quoted);
    case EntryProblem::UnderAMonth:
        return tr("%1 needs at least a month.").arg(quoted);
    case EntryProblem::AlreadyEnds:
        return tr("The loan already ends by then, with payment %1.").arg(count(paidOffWith));
    case EntryProblem::BeforeTheFirst:
        //: A rate change from a payment before the first to come: %2 is the first payment to come.
        return tr("%1 needs one of the payments to come, %2 or later.").arg(quoted, count(agreed.firstNumber));
    case EntryProblem::ChangeTooLate:
        //: A rate change from a payment that the loan never reaches: %2 is the payment that clears it.
        return tr("%1 comes too late: the loan is paid off with payment %2.").arg(quoted, count(paidOffWith));
    case EntryProblem::SamePayment:
        return tr("%1 is the payment of a rate change before it: each change needs a payment of its own.").arg(quoted);
    case EntryProblem::RateNotAbove0:
        return tr("%1 needs a rate above 0 %.").arg(quoted);
    case EntryProblem::RateTooLarge:
        return tr("%1 is too large a rate to work out a payment at.").arg(quoted);
    case EntryProblem::RateTooSmall:
        return tr("%1 is too small a rate to work out a payment at.").arg(quoted);
    case EntryProblem::CountNotWhole:
        return tr("%1 needs a whole number of payments.").arg(quoted);
    case EntryProblem::CountNotAbove0:
        return tr("%1 needs a number of payments above 0.").arg(quoted);
    case EntryProblem::PastMostPayments:
        //: %2 is the most payments a schedule lists (1,200).
        return tr("%1 takes the loan past %2 payments in all.")
            .arg(quoted, fromStd(calc::formatUnits(calc::maxPayments, 0, m_settings)));
    }
    return {};
}

QString ScheduleTexts::payoff(const calc::Schedule &agreed, const calc::Payoff &payoff, const QString &caption) const
{
    if (payoff.problem != calc::EntryProblem::None)
        return entryProblem(agreed, payoff.problem, caption, payoff.paidOffWith);
    if (payoff.months == 0)
        return {};
    //: The least extra each month that pays a loan off in time: %1 the amount, %2 the number of the payment that
    //: then clears the loan.
    return tr("An extra of %1 each month pays it off with payment %2.")
        .arg(dollars(payoff.eachMonth), count(payoff.paidOffWith));
}

QString ScheduleTexts::rateChanges(const calc::Schedule &table) const
{
    QString changes;
    for (const calc::RateChange &change : table.rateChanges) {
        const QString rate = count(change.ratePercent) + QStringLiteral(" %");
        //: A change of a loan's rate, in a document's heading and its file's name: %1 the rate with its "%", %2 the
        //: payment it holds from.
        QString words = tr("%1 from payment %2", "a rate").arg(rate, count(change.from));
        if (change.over > 0)
            //: A change of a loan's rate with a new term, in a document's heading and its file's name: %1 the rate
            //: with its "%", %2 the payment it holds from, %3 the payments of the new term.
            words = tr("%1 from payment %2 over %3 payments", nullptr, change.over)
                        .arg(rate, count(change.from), count(change.over));
        //: A list of rate changes, in a document's heading and its file's name: %1 those before, %2 the next.
        changes = changes.isEmpty() ? words : tr("%1, %2", "a list of rate changes").arg(changes, words);
    }
    return changes;
}

QString ScheduleTexts::rateTotals(const calc::Schedule &agreed, const calc::Schedule &table) const
{
    if (table.payments.empty() || agreed.payments.empty() || table.rateChanges.empty())
        return {};
    // The new payments, each from when: of more than two, the first and the last, which the table has between them.
    const auto from = [this](const calc::RateChange &change) {
        //: A new payment when the rate changes: %1 the amount, %2 the payment's number it is paid from.
        return tr("%1 from payment %2", "a payment").arg(dollars(change.payment), count(change.from));
    };
    const std::vector<calc::RateChange> &changes = table.rateChanges;
    QString payments = from(changes.front());
    if (changes.size() == 2)
        //: Two new payments: %1 the first, %2 the second.
        payments = tr("%1, %2", "two new payments").arg(payments, from(changes.back()));
    else if (changes.size() > 2)
        //: The first (%1) and the last (%2) of more than two new payments, with others between them.
        payments = tr("%1, …, %2", "the first and the last of the new payments").arg(payments, from(changes.back()));
    //: The totals of a loan whose rate changes begin with the payments: %1 the payment as agreed, %2 the new
    //: payments, each from when ("$ 1,375.33 from payment 61").
    const QString head = tr("Payments of %1, then %2").arg(dollars(table.regularPayment), payments);
    const calc::LoanTotals was = calc::loanTotals(agreed), is = calc::loanTotals(table);
    QString interest;
    if (is.interest > was.interest)
        //: %1 the interest in all, %2 how much more than with the loan as agreed.
        interest =
            tr("%1 of interest, %2 more than as agreed").arg(dollars(is.interest), dollars(is.interest - was.interest));
    else if (is.interest < was.interest)
        //: %1 the interest in all, %2 how much less than with the loan as agreed.
        interest =
            tr("%1 of interest, %2 less than as agreed").arg(dollars(is.interest), dollars(was.interest - is.interest));
    else
        //: %1 the interest in all, the same as with the loan as agreed.
        interest = tr("%1 of interest, as much as agreed").arg(dollars(is.interest));
    if (is.extra > 0)
        //: The interest of a loan (%1) with the extras paid in all (%2).
        interest = tr("%1, with %2 of extras").arg(interest, dollars(is.extra));
    const int paidOffWith = table.payments.back().number, agreedEnd = agreed.payments.back().number;
    if (paidOffWith == agreedEnd && is.extra == 0)
        //: %1 the payments ("Payments of $ 1,199.10, then $ 1,375.33 from payment 61"), %2 the interest.
        return tr("%1: %2.").arg(head, interest);
    if (paidOffWith == agreedEnd)
        //: %1 the payments, %2 the payment that clears the loan, %3 the interest and extras.
        return tr("%1; paid off with payment %2, as agreed: %3.").arg(head, count(paidOffWith), interest);
    if (paidOffWith < agreedEnd)
        //: %1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much sooner ("9
        //: years"), %5 the interest (and extras).
        return tr("%1; paid off with payment %2 instead of %3, %4 sooner: %5.")
            .arg(head, count(paidOffWith), count(agreedEnd), months(agreedEnd - paidOffWith), interest);
    //: %1 the payments, %2 the payment that clears the loan, %3 the last as agreed, %4 how much later ("5 years"),
    //: %5 the interest (and extras).
    return tr("%1; paid off with payment %2 instead of %3, %4 later: %5.")
        .arg(head, count(paidOffWith), count(agreedEnd), months(paidOffWith - agreedEnd), interest);
}

QString ScheduleTexts::withRateChanges(const QString &heading, const QString &changes)
{
    //: A document's heading (%1: "A loan of $ 200,000.00 at 6 % a year, repaid in 360 monthly payments") with the
    //: loan's rate changes (%2: "7.5 % from payment 61").
    return tr("%1; %2", "a heading and its rate changes").arg(heading, changes);
}
