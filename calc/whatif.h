#pragma once

// What if a person pays more, or the rate changes: the schedule window's entries for extra payments on a loan, a
// monthly deposit to savings and changes of a loan's rate, read from their texts, the least extra each month that
// pays a loan off within a number of years, and which entries a new result keeps. The tables themselves are made by
// withExtras (schedule.h). Like the rest of the library it knows nothing of windows: it reads the texts it is given
// and says which entry is wrong and why, so that the window can say it in words.

#include "schedule.h"

#include <span>
#include <string_view>
#include <vector>

namespace calc {

// The entries as typed. Each is read by the fields' reading rule (readNumber); an entry that holds nothing but
// blanks is no entry: no extra, or the first payment to come for a payment number.
struct WhatIfTexts {
    std::string_view eachMonth;   // loans: the extra each month
    std::string_view from;        // the payment it starts with
    std::string_view oneTime;     // a one-time extra
    std::string_view oneTimeWith; // the payment it is paid with
    std::string_view deposit;     // compound interest: the deposit each month
    std::string_view within;      // loans: the years within which the loan is to be paid off
};

// A change of a loan's rate as typed: from which payment on (the first to come when empty), the yearly rate in per
// cent, and over how many payments from it (a new term; when empty, the payments left in the term in force). A
// change whose rate holds nothing but blanks is no change, whatever else it holds.
struct RateChangeTexts {
    std::string_view from;
    std::string_view rate;
    std::string_view over;
};

enum class WhatIfEntry {
    None,
    EachMonth,
    From,
    OneTime,
    OneTimeWith,
    Deposit,
    Within,
    ChangeFrom,
    ChangeRate,
    ChangeOver
};

// Why an entry is refused.
enum class EntryProblem {
    None,
    NotANumber,       // there is no number at its start
    Negative,         // an amount below 0
    TooLarge,         // an amount beyond maxCents (or too large for a double)
    NotWhole,         // a payment number with a fraction
    NotAmongPayments, // a payment number that is not one of the payments to come
    AfterPaidOff,     // a one-time extra with a payment after the one that clears the loan
    NotAbove0,        // years to pay off in that are not more than 0
    UnderAMonth,      // years to pay off in that hold no whole month
    AlreadyEnds,      // years to pay off in by which the loan already ends, with no extra each month
    BeforeTheFirst,   // a rate change from a payment before the first to come
    ChangeTooLate,    // a rate change from a payment after the one that clears the loan
    SamePayment,      // a rate change from the same payment as one before it in the list
    RateNotAbove0,    // a rate that is not above 0 %
    RateTooLarge,     // a rate too large for the calculation of a payment
    RateTooSmall,     // a rate above 0 % too small for the calculation of a payment
    CountNotWhole,    // a number of payments with a fraction
    CountNotAbove0,   // a number of payments that is not above 0
    PastMostPayments, // a new term that takes the loan past maxPayments payments in all
};

// The table with the entries and rate changes, or the first entry that is wrong, in the order the window shows them:
// the extras, then the changes in the order given (a change wholly, from its payment to its term), then whether a
// change comes with the same payment as one before it. Entries that the calculator has no use for are not read: a
// loan's and the changes for savings, a deposit for a loan, every one for simple interest and effective rates.
//
// A change's payment is a whole number from the first payment to come on; one after the payment that clears the
// loan (with the extras, or at the end of a shorter term) comes too late. Its rate is above 0 % and one that the
// Amortized Loan formula gives a payment for (RateTooLarge, or RateTooSmall for a rate below 1 %). Its term is a
// whole number of payments above 0 that ends by payment maxPayments. The changes are taken in payment order,
// whatever order they are given in.
struct WhatIf {
    Schedule schedule; // the table with the extras and changes; the table as agreed for entries that add nothing
    WhatIfEntry entry = WhatIfEntry::None;
    EntryProblem problem = EntryProblem::None;
    int paidOffWith = 0; // AfterPaidOff, ChangeTooLate: the payment that clears the loan
    int change = -1;     // a change's entry: which change, counted from 0 in the order given

    bool refused() const { return problem != EntryProblem::None; }
};
WhatIf whatIf(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes = {});

// The least extra each month, a whole number of cents paid from the first payment to come (with the one-time extra
// and the rate changes of the entries), whose table ends within the years entered: within floor(years x 12)
// payments. Found on the table
// itself, a search over cents, so that its table is the one the window shows when the extra is taken in. Refused
// (Within) for years that are not a number, not above 0 or less than a month, and for years by which the loan
// already ends with no extra each month (paidOffWith then says when). Nothing is entered: problem None and no
// months.
struct Payoff {
    EntryProblem problem = EntryProblem::None;
    int months = 0;      // the most payments the loan may take, counted from the first to come
    Cents eachMonth = 0; // the answer
    int paidOffWith = 0; // the payment that clears the loan with it (AlreadyEnds: without any)
};
Payoff payoffWithin(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes = {});

// What a new table keeps of the entries typed for the last one: an entry and its payment number together or not at
// all. The extra each month and its first payment, or the one-time extra and its payment, go when that payment is
// one the new loan cannot take (not a number, not whole, not among the payments to come); a rate change goes whole
// when its payment is such, or after the last payment of the term in force (the new loan's, or a new term of a
// change kept before it in payment order). Years to pay off within go when the new loan ends by then anyway. An
// extra paid after the payment that clears the loan stays: it is refused with the table, as before.
struct KeptEntries {
    bool eachMonth = true; // with its first payment
    bool oneTime = true;   // with its payment
    bool within = true;
    std::vector<bool> changes; // each change, in the order given
};
KeptEntries keptEntries(const Schedule &agreed, const WhatIfTexts &texts, std::span<const RateChangeTexts> changes);

} // namespace calc
