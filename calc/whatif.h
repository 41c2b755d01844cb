#pragma once

// What if a person pays more: the schedule window's entries for extra payments on a loan and a monthly deposit to
// savings, read from their texts, and the least extra each month that pays a loan off within a number of years. The
// tables themselves are made by withExtras (schedule.h). Like the rest of the library it knows nothing of windows:
// it reads the texts it is given and says which entry is wrong and why, so that the window can say it in words.

#include "schedule.h"

#include <string_view>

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

enum class WhatIfEntry { None, EachMonth, From, OneTime, OneTimeWith, Deposit, Within };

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
};

// The table with the entries, or the first entry that is wrong. Entries that the calculator has no use for are not
// read: a loan's for savings, a deposit for a loan, every one for simple interest and effective rates.
struct WhatIf {
    Schedule schedule; // the table with the extras; the table as agreed for entries that add nothing
    WhatIfEntry entry = WhatIfEntry::None;
    EntryProblem problem = EntryProblem::None;
    int paidOffWith = 0; // AfterPaidOff: the payment that clears the loan

    bool refused() const { return problem != EntryProblem::None; }
};
WhatIf whatIf(const Schedule &agreed, const WhatIfTexts &texts);

// The least extra each month, a whole number of cents paid from the first payment to come (with the one-time extra
// of the entries), whose table ends within the years entered: within floor(years x 12) payments. Found on the table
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
Payoff payoffWithin(const Schedule &agreed, const WhatIfTexts &texts);

} // namespace calc
