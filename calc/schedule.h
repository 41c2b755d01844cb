#pragma once

// How a result comes about: the table behind each calculator's result, made by the same arithmetic as the result
// itself, so that its figures are the cents (or, for rates, the four decimals) that the result field shows. The
// schedule window shows it; like the rest of the library it knows nothing of windows and keeps no state.
//
// Money is counted in whole cents held as integers, so that every sum of a column is exact: the principal parts of a
// loan add up to the amount borrowed, and the totals are sums of the rows. Entries that make no sensible table give
// a refusal, never a partial or wrong table: the work and memory are bounded by the limits below whatever is typed.

#include "calculation.h"
#include "regionalsettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

// An amount of money in cents.
using Cents = std::int64_t;

// The most payments a loan's table lists, and the most years a savings table covers.
constexpr int maxPayments = 1200;
constexpr int maxYears = 1000;
// The largest amount counted, ten trillion dollars: far within the integers that a double holds exactly (2^53), so
// that a balance times the monthly rate is one correctly rounded multiplication, and within what 64 bits hold for
// the sum of 1,200 payments.
constexpr Cents maxCents = 1'000'000'000'000'000;

// Why entries make no table.
enum class ScheduleRefusal {
    None,
    NoResult,                // the calculation itself fails on these entries
    PaymentsNotWhole,        // the number of payments is not a whole number from 1 to maxPayments
    PaymentsMadeOutside,     // the payments made are not a whole number from 0 to the number of payments
    NothingLeft,             // every payment has been made: there is no payment to come
    NegativeAmount,          // the amount, principal or payment is below 0
    NegativeRate,            // the interest rate is below 0
    NothingToRepay,          // a loan of no cents, or a remaining balance of none
    YearsOutside,            // the time is not more than 0 years, or more than maxYears
    CompoundingsNotPositive, // the compoundings per year are not more than 0
    NeverRepaid,             // the payment does not cover a month's interest: the balance would never fall
    TooLarge,                // an amount beyond maxCents, or a rate too large to compare
    NoNewPayment,            // a rate change's payment cannot be worked out, or is beyond maxCents
};

// One payment of a loan: its number, the payment, how much of it is interest and how much repays the loan, and the
// balance left after it; and what was paid on top of the payment (whatif.h), all of it principal. A row adds up:
// payment + extra = interest + principal.
struct LoanPayment {
    int number = 0;
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;
    Cents extra = 0;

    friend bool operator==(const LoanPayment &, const LoanPayment &) = default;
};

// The end of one year of savings: the year (a whole number, or the typed time for a fractional last year), the
// interest earned in that year, and the balance then (compound interest) or principal plus interest to date (simple
// interest); and the deposits made in that year (whatif.h). A row adds up: the balance is the year before's plus the
// deposits and the interest.
struct YearEnd {
    double year = 0;
    Cents interest = 0;
    Cents balance = 0;
    Cents deposits = 0;

    friend bool operator==(const YearEnd &, const YearEnd &) = default;
};

// The effective rate of the nominal rate compounded a number of times a year, or continuously; `entered` marks the
// number the user typed.
struct CompoundingRate {
    double perYear = 0; // 0 when continuous
    bool continuous = false;
    bool entered = false;
    double ratePercent = 0;

    friend bool operator==(const CompoundingRate &, const CompoundingRate &) = default;
};

// What is paid on top of the table as agreed (whatif.h): on a loan, an extra each month from a payment on and a
// one-time extra with one payment; on compound-interest savings, a deposit at the end of every month.
struct Extras {
    Cents eachMonth = 0;
    int from = 0; // the payment the extra each month starts with
    Cents oneTime = 0;
    int oneTimeWith = 0;
    Cents deposit = 0;

    bool any() const { return eachMonth > 0 || oneTime > 0 || deposit > 0; }
    friend bool operator==(const Extras &, const Extras &) = default;
};

// A change of a loan's rate from a payment on (whatif.h reads the changes typed): the yearly rate in per cent from
// that payment, and a new term of that many payments from it (0: the payments left in the term in force). At each
// change the lender works out a new regular payment, which the table keeps here; -1 where the table ends before it.
struct RateChange {
    int from = 0;
    double ratePercent = 0;
    int over = 0;
    Cents payment = -1;

    friend bool operator==(const RateChange &, const RateChange &) = default;
};

struct Schedule {
    CalculatorKind kind = CalculatorKind::SimpleInterest;
    ScheduleRefusal refusal = ScheduleRefusal::None;
    // Loans: the balance before the first payment listed (the amount borrowed, or the remaining balance shown) and
    // the regular payment (the payment shown, or the one typed); savings: the principal.
    Cents start = 0;
    Cents regularPayment = 0;
    // Loans: the payments to come, first to last as agreed, and the monthly rate. Compound interest: the growth of a
    // balance over one month, (1 + rate / compoundings) to the power compoundings / 12.
    int firstNumber = 0;
    int lastNumber = 0;
    double monthlyRate = 0;
    double monthlyGrowth = 1;
    // Loans: the yearly rate typed, in per cent, and its changes in payment order (none as agreed); a table with
    // changes has a column for the rate.
    double ratePercent = 0;
    std::vector<RateChange> rateChanges;
    // What was paid on top of the table as agreed; a table with extras has a column for them.
    Extras extras;
    std::vector<LoanPayment> payments;  // AmortizedLoan, RemainingBalance
    std::vector<YearEnd> years;         // CompoundInterest, SimpleInterest
    std::vector<CompoundingRate> rates; // EffectiveRate

    bool refused() const { return refusal != ScheduleRefusal::None; }
    // The rows of the table, whichever kind it is.
    std::size_t rowCount() const { return payments.size() + years.size() + rates.size(); }
};

// The table behind the result that calculate gives for the same calculator and fields:
//
// - AmortizedLoan (amount A, yearly rate, N payments): one row a payment, 1 to N. The balance starts at A in cents
//   (A rounded to the cent); the regular payment is the result in cents. Each month's interest is the balance before
//   it times the monthly rate (monthlyRate), one double multiplication, rounded to the nearest cent, halves away from
//   zero; the principal part is the payment less that interest, and the balance falls by it. The last payment is
//   whatever clears the balance (its principal part is the balance left), and so is a payment that would clear it
//   before the N-th: the table ends there.
// - RemainingBalance (payment P, rate, N payments, M made): the same for the payments M + 1 to N, from the remaining
//   balance in cents, with P rounded to the cent.
// - CompoundInterest: one row for each whole year and one for a fractional last year; each year's balance is the
//   result calculate gives for that many years, so the last row's is the result itself; a year's interest is the
//   growth of the balance in cents over it.
// - SimpleInterest: the same rows; a year's interest is the growth of the interest to date (calculate's result for
//   that many years) and the balance is the principal plus the interest to date.
// - EffectiveRate: the effective rate of the typed nominal rate compounded 1, 2, 4, 12, 52 and 365 times a year, with
//   the typed number of compoundings in its place among them (entered), each as calculate gives it, and last the
//   continuous rate (e^r - 1) x 100 with r = rate / 100, from the correctly rounded exponential.
//
// Refusals (in this order of checking): NoResult for a field too large for a double; PaymentsNotWhole,
// PaymentsMadeOutside, NothingLeft, YearsOutside, CompoundingsNotPositive for counts outside their range;
// NegativeAmount, NegativeRate; NoResult where calculate fails; NothingToRepay for a loan or balance of 0 cents;
// TooLarge for an amount or total beyond maxCents or a rate whose value is not finite; NeverRepaid when a payment
// is no larger than the month's interest. At most maxPayments or maxYears + 1 rows are ever made.
Schedule schedule(CalculatorKind kind, const FieldTexts &fields);

// The sums of a loan's table: what is paid in all (extras included), the interest in it, the principal parts (the
// starting balance, exactly) and the extras; and the last payment, which clears the balance.
struct LoanTotals {
    Cents paid = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    Cents lastPayment = 0;
};
LoanTotals loanTotals(const Schedule &schedule);

// The table of a loan or compound-interest savings with extras paid on top, from the table as agreed (a table made
// by schedule(), not refused), and for a loan with the rate changes it holds (rateChanges, in payment order, each
// from a payment among those to come, its term within maxPayments payments in all):
//
// - Loans: each month's interest as agreed (the balance before it times the monthly rate, rounded to the cent); the
//   regular payment goes first, to the interest and then the principal, then the month's extra (the extra each
//   month from its first payment on, and the one-time extra with its payment) to the principal. The payment never
//   changes; the loan ends earlier. In the month that clears the balance, a regular payment that alone clears it is
//   cut to the interest and what is left, and no extra is paid; otherwise it is paid whole and only the part of the
//   extra that clears the balance is paid. The last payment of the term in force still clears whatever is left.
// - At a rate change, from its payment on: each month's interest is the balance before it times the new monthly
//   rate (monthlyRate), and the regular payment is the lender's new one, the Amortized Loan formula
//   (amortizedPayment) on the balance before that payment, the new rate and the payments left (its own term, or what
//   is left of the term in force), rounded to the cent as the result field rounds it. It holds until the next
//   change; extras work as before on top of it, so that an extra before a change lowers the new payment. A change
//   whose payment the formula cannot give, or gives beyond maxCents, refuses the table (NoNewPayment; its payment
//   stays -1, as does that of a change after the payment that clears the loan).
// - Compound interest: each year's balance as agreed, plus the deposits with their growth: each month what was
//   deposited grows by monthlyGrowth and the deposit is added at the month's end, in whole months (a fractional
//   last year counts its whole months), rounded to the cent at each row. The interest is the growth of the balance
//   less the deposits.
//
// Extras of nothing give the table as agreed. Payment numbers outside the payments to come start no extra. A sum
// beyond maxCents refuses the table (TooLarge). The rate changes given stand in for the table's own.
Schedule withExtras(const Schedule &agreed, const Extras &extras, const std::vector<RateChange> &changes = {});

// A loan's payments gathered by the year of the loan they fall in (payments 1 to 12 are year 1), for a chart: the
// interest and principal paid in that year and the balance at its end. A remaining balance's first year may hold
// fewer than twelve payments.
struct LoanYear {
    int year = 0;
    Cents interest = 0;
    Cents principal = 0; // extras included
    Cents balance = 0;

    friend bool operator==(const LoanYear &, const LoanYear &) = default;
};
std::vector<LoanYear> loanYears(const Schedule &schedule);

// The yearly rate in per cent that a loan's payment of that number is made at: the rate typed, or that of the last
// change from that payment or before it.
double rateAt(const Schedule &schedule, int number);
// The last payment of a loan's term with its rate changes, extras aside: the last as agreed, or the last of the
// latest new term.
int termEnd(const Schedule &schedule);
int termEnd(int lastNumber, const std::vector<RateChange> &changes);

// How figures are written in the table's cells: as the results are ("$ 1,199.10", "5.1162 %", "1,200") or plain,
// for a spreadsheet in the same regional format ("1199.10", "5.1162", "1200": no "$ ", no " %", no grouping).
enum class Figures { Shown, Plain };

// The cells of the table, row by row, in the order of its columns:
// - loans: number, payment, interest, principal, balance; with extras: number, payment, extra, interest,
//   principal, balance; with rate changes the rate in force after the number ("7.5 %"; plain "7.5");
// - compound and simple interest: year, interest, balance (or total); with deposits: year, deposits, interest,
//   balance;
// - effective rate: compoundings per year (the empty text for the continuous row, which the window names), rate.
// Every figure in the regional settings' number format; nothing for a refused schedule.
std::vector<std::vector<std::string>> scheduleCells(const Schedule &schedule, const RegionalSettings &settings,
                                                    Figures figures);

// The same cells written one at a time, for a view that shows a few rows of a long table.
class ScheduleCellWriter final {
public:
    ScheduleCellWriter(const RegionalSettings &settings, Figures figures);

    // The number of columns of the schedule's table.
    static std::size_t columnCount(const Schedule &schedule);
    // The cell at the row and column, as scheduleCells writes it; the empty text outside the table.
    std::string operator()(const Schedule &schedule, std::size_t row, std::size_t column) const;

private:
    RegionalSettings m_layout;
    bool m_shown;
};

} // namespace calc
