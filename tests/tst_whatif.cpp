// Paying more (calc/whatif.h): a loan's table with extra payments, savings with a monthly deposit, the least extra
// each month that pays a loan off within some years, and the entries that are refused. The expected figures were
// worked out apart from the library, with a short model of the same rules in exact cents.

#include "numbers.h"
#include "schedule.h"
#include "whatif.h"

#include <QtTest>

using calc::CalculatorKind;
using calc::Cents;
using calc::EntryProblem;
using calc::RegionalSettings;
using calc::Schedule;
using calc::WhatIfEntry;

Q_DECLARE_METATYPE(CalculatorKind)
Q_DECLARE_METATYPE(EntryProblem)
Q_DECLARE_METATYPE(WhatIfEntry)

namespace {

// Texts kept alive for the views handed to the library.
struct Texts {
    explicit Texts(const QStringList &texts)
    {
        // Copies as many texts as both the list and the six slots allow: with fewer texts the
        // remaining slots stay empty strings, and with more the extra texts are dropped.
        for (qsizetype i = 0; i < texts.size() && i < qsizetype(utf8.size()); ++i)
            utf8[size_t(i)] = texts[i].toStdString();
    }
    // Takes the first four slots, so a calculator with three fields gets an empty fourth text; any
    // text after the fourth is not used here.
    calc::FieldTexts fields() const { return {utf8[0], utf8[1], utf8[2], utf8[3]}; }
    // Loans: extra each month, from, one-time extra, with, within; savings: the deposit.
    calc::WhatIfTexts loanEntries() const { return {utf8[0], utf8[1], utf8[2], utf8[3], {}, utf8[4]}; }
    // Only the deposit slot is filled, from the first text, so a savings test passes its deposit
    // as a list of one.
    calc::WhatIfTexts savingsEntries() const { return {{}, {}, {}, {}, utf8[0], {}}; }
    // Owns the strings that the library's views point into, so a Texts must outlive every call
    // that is handed its fields() or entries.
    std::array<std::string, 6> utf8;
};

// Builds the agreed table from the field texts, with the Texts object alive for the whole call to
// calc::schedule.
Schedule agreedTable(CalculatorKind kind, const QStringList &fields)
{
    const Texts texts(fields);
    return calc::schedule(kind, texts.fields());
}

QString dollars(Cents cents)
{
    // Writes cents as the tests' expected strings are written, with group separators and the "$ "
    // prefix, for example "$ 50,200.00".
    return QString::fromStdString(calc::formatUnits(cents, 2, RegionalSettings::englishUnitedStates(), "$ "));
}

// Every row of a loan's table adds up, the balance falls by each row's principal to 0.00 exactly, every payment but
// the last is the regular one and every extra before the last row is the one entered.
void checkRowsAddUp(const Schedule &table, const calc::Extras &extras)
{
    // Starts from the table's opening balance so that each row's balance can be checked against
    // the previous one.
    Cents balance = table.start;
    for (const calc::LoanPayment &row : table.payments) {
        // With 200 extra, the first row of the 200000 at 6 over 360 loan gives 1,199.10 + 200.00 =
        // 1,000.00 interest + 399.10 principal.
        QCOMPARE(row.payment + row.extra, row.interest + row.principal);
        // The same row leaves 200,000.00 − 399.10 = 199,600.90.
        QCOMPARE(row.balance, balance - row.principal);
        QVERIFY(row.payment > 0 && row.extra >= 0 && row.principal > 0);
        balance = row.balance;
        // The last row is found by its address, and it is left out of the next two checks because
        // its payment and extra may be cut to what is left of the balance.
        if (&row == &table.payments.back())
            break;
        QCOMPARE(row.payment, table.regularPayment);
        // An extra is entered each month from the payment numbered 'from' onward, plus the
        // one-time extra on the payment numbered 'oneTimeWith'; both can fall on the same row.
        const Cents entered = (row.number >= extras.from ? extras.eachMonth : 0) +
                              (row.number == extras.oneTimeWith ? extras.oneTime : 0);
        QCOMPARE(row.extra, entered);
    }
    // The loop ends on the last row, so this holds only if that row clears the balance to the
    // cent.
    QCOMPARE(balance, 0);
}

} // namespace

// Each slot named X is run once per row that X_data adds, and reads that row's columns with
// QFETCH.
class TestWhatIf final : public QObject {
    Q_OBJECT

private slots:
    void loans_data();
    void loans();
    void noExtraIsTheTableAsAgreed_data();
    void noExtraIsTheTableAsAgreed();
    void savings_data();
    void savings();
    void refusals_data();
    void refusals();
    void payoff_data();
    void payoff();
    void payoffRefusals_data();
    void payoffRefusals();
    void cells();
};

void TestWhatIf::loans_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries"); // extra each month, from, one-time extra, with
    QTest::addColumn<int>("paidOffWith");
    QTest::addColumn<QStringList>("lastRow"); // its payment, extra and interest
    QTest::addColumn<QString>("interest");    // in all
    QTest::addColumn<QString>("extra");       // in all

    using K = CalculatorKind;
    // The agreed loan of 200000 at 6 over 360 payments; the cells test shows its regular payment
    // of 1,199.10.
    const QStringList loan{"200000", "6", "360"};
    // The regular payment alone clears the last balance: it is cut, and no extra is paid with it.
    QTest::newRow("200 each month") << K::AmortizedLoan << loan << QStringList{"200", "", "", ""} << 252
                                    << QStringList{"$ 702.08", "$ 0.00", "$ 3.49"} << "$ 151,876.18"
                                    << "$ 50,200.00";
    // The one-time extra of 10000 is paid with payment 13, and the loan then ends with payment
    // 318.
    QTest::newRow("a one-time extra") << K::AmortizedLoan << loan << QStringList{"", "", "10000", "13"} << 318
                                      << QStringList{"$ 746.68", "$ 0.00", "$ 3.71"} << "$ 190,861.38"
                                      << "$ 10,000.00";
    // The extra is paid with payments 61 to 312, which is 252 payments of 100, or 25,200.00;
    // payment 313 needs no extra.
    QTest::newRow("100 each month from the 61st") << K::AmortizedLoan << loan << QStringList{"100", "61", "", ""} << 313
                                                  << QStringList{"$ 775.42", "$ 0.00", "$ 3.86"} << "$ 200,094.62"
                                                  << "$ 25,200.00";
    // The last payment as agreed clears what its extra leaves.
    QTest::newRow("a cent with the last payment")
        << K::AmortizedLoan << loan << QStringList{"0.01", "360", "", ""} << 360
        << QStringList{"$ 1,200.13", "$ 0.01", "$ 5.97"} << "$ 231,677.04"
        << "$ 0.01";
    // The extra clears the loan in its first month: the payment is paid whole, and of the extra only what is left.
    QTest::newRow("cleared in the first month")
        << K::AmortizedLoan << QStringList{"1000", "12", "12"} << QStringList{"", "", "5000", ""} << 1
        << QStringList{"$ 88.85", "$ 921.15", "$ 10.00"} << "$ 10.00"
        << "$ 921.15";
    // The first field is the payment, 1199.10, and the last is 60, the payments already made;
    // extras of 100 with payments 100 to 322 make 223 × 100 = 22,300.00.
    QTest::newRow("a remaining balance") << K::RemainingBalance << QStringList{"1199.10", "6", "360", "60"}
                                         << QStringList{"100", "100", "", ""} << 323
                                         << QStringList{"$ 585.54", "$ 0.00", "$ 2.91"} << "$ 150,941.19"
                                         << "$ 22,300.00";
}

void TestWhatIf::loans()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);
    QFETCH(int, paidOffWith);
    QFETCH(QStringList, lastRow);
    QFETCH(QString, interest);
    QFETCH(QString, extra);

    const Schedule agreed = agreedTable(kind, fields);
    const Texts texts(entries);
    // The entries reach the library as the texts a user would type, so the parsing is tested along
    // with the arithmetic.
    const calc::WhatIf result = calc::whatIf(agreed, texts.loanEntries());
    QCOMPARE(result.problem, EntryProblem::None);
    const Schedule &table = result.schedule;
    QCOMPARE(table.refusal, calc::ScheduleRefusal::None);
    // The table must record that extras were taken in, unlike the blank and zero entries of
    // noExtraIsTheTableAsAgreed.
    QVERIFY(table.extras.any());
    QCOMPARE(table.start, agreed.start);
    // A remaining balance's table begins where the agreed one does, not at payment 1.
    QCOMPARE(table.payments.front().number, agreed.firstNumber);
    QCOMPARE(table.payments.back().number, paidOffWith);
    const calc::LoanPayment &last = table.payments.back();
    QCOMPARE((QStringList{dollars(last.payment), dollars(last.extra), dollars(last.interest)}), lastRow);
    // Checked against the extras the library read from the texts; the expected figures above check
    // that reading independently.
    checkRowsAddUp(table, table.extras);

    const calc::LoanTotals totals = calc::loanTotals(table);
    QCOMPARE(dollars(totals.interest), interest);
    QCOMPARE(dollars(totals.extra), extra);
    // Every dollar of the opening balance is paid back as principal, the extras included.
    QCOMPARE(totals.principal, table.start);
    QCOMPARE(totals.paid, totals.principal + totals.interest);
}

void TestWhatIf::noExtraIsTheTableAsAgreed_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries");

    using K = CalculatorKind;
    QTest::newRow("loan, nothing entered")
        << K::AmortizedLoan << QStringList{"200000", "6", "360"} << QStringList{"", "", "", "", ""};
    // A blank each-month extra, a from of 12, a one-time extra of 0.001 and blanks must all count
    // as no extra: 0.001 is less than a cent.
    QTest::newRow("loan, blanks and zeros")
        << K::AmortizedLoan << QStringList{"200000", "6", "360"} << QStringList{" 0 ", "12", "0.001", "", "  "};
    QTest::newRow("savings, no deposit") << K::CompoundInterest << QStringList{"1000", "5", "10", "12"}
                                         << QStringList{""};
    QTest::newRow("savings, a deposit of 0")
        << K::CompoundInterest << QStringList{"1000", "5", "2.5", "12"} << QStringList{"0.00"};
    // The deposit is ignored for this calculator, and no extras are recorded.
    QTest::newRow("simple interest takes no deposit")
        << K::SimpleInterest << QStringList{"1000", "5", "2"} << QStringList{"100"};
}

void TestWhatIf::noExtraIsTheTableAsAgreed()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);

    const Schedule agreed = agreedTable(kind, fields);
    const Texts texts(entries);
    // A loan's table has payment rows and a savings table has none, which decides which set of
    // entries is passed.
    const bool loan = !agreed.payments.empty();
    const calc::WhatIf result = calc::whatIf(agreed, loan ? texts.loanEntries() : texts.savingsEntries());
    QCOMPARE(result.problem, EntryProblem::None);
    QVERIFY(!result.schedule.extras.any());
    QVERIFY(result.schedule.payments == agreed.payments);
    QVERIFY(result.schedule.years == agreed.years);
    // With no extra the table keeps its agreed columns, with no extra or deposit column.
    QCOMPARE(calc::ScheduleCellWriter::columnCount(result.schedule), calc::ScheduleCellWriter::columnCount(agreed));
}

void TestWhatIf::savings_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QStringList>("deposits"); // each row's
    QTest::addColumn<QStringList>("interest");
    QTest::addColumn<QStringList>("balance");

    // Year one: 1000 grows with 12 deposits of 100 (1,200.00) and 79.05 interest to 2,279.05.
    QTest::newRow("100 a month, monthly compounding")
        << QStringList{"1000", "5", "3", "12"} << "100" << QStringList{"$ 1,200.00", "$ 1,200.00", "$ 1,200.00"}
        << QStringList{"$ 79.05", "$ 144.48", "$ 213.27"} << QStringList{"$ 2,279.05", "$ 3,623.53", "$ 5,036.80"};
    // Compounded once a year, a month grows by a twelfth of the year's compounding; a fractional last year counts
    // its whole months.
    QTest::newRow("yearly compounding, two and a half years")
        << QStringList{"1000", "5", "2.5", "1"} << "50" << QStringList{"$ 600.00", "$ 600.00", "$ 300.00"}
        << QStringList{"$ 63.63", "$ 96.81", "$ 61.37"} << QStringList{"$ 1,663.63", "$ 2,360.44", "$ 2,721.81"};
    // With no interest each year's balance is the deposits alone: 1000 + 600 = 1,600.00, then
    // 2,200.00.
    QTest::newRow("no interest") << QStringList{"1000", "0", "2", "12"} << "50" << QStringList{"$ 600.00", "$ 600.00"}
                                 << QStringList{"$ 0.00", "$ 0.00"} << QStringList{"$ 1,600.00", "$ 2,200.00"};
    // An opening balance of 0 checks that interest is earned on the deposits alone.
    QTest::newRow("deposits alone, quarterly compounding")
        << QStringList{"0", "4", "2", "4"} << "200" << QStringList{"$ 2,400.00", "$ 2,400.00"}
        << QStringList{"$ 44.34", "$ 143.60"} << QStringList{"$ 2,444.34", "$ 4,987.94"};
}

void TestWhatIf::savings()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, deposit);
    QFETCH(QStringList, deposits);
    QFETCH(QStringList, interest);
    QFETCH(QStringList, balance);

    const Schedule agreed = agreedTable(CalculatorKind::CompoundInterest, fields);
    const Texts texts({deposit});
    const calc::WhatIf result = calc::whatIf(agreed, texts.savingsEntries());
    QCOMPARE(result.problem, EntryProblem::None);
    QStringList shownDeposits, shownInterest, shownBalance;
    // Each year's balance is checked against the one before it, starting from the opening balance.
    Cents before = result.schedule.start;
    for (const calc::YearEnd &row : result.schedule.years) {
        shownDeposits.append(dollars(row.deposits));
        shownInterest.append(dollars(row.interest));
        shownBalance.append(dollars(row.balance));
        // The totals add up: each year's balance is the last one's, its deposits and its interest.
        QCOMPARE(row.balance, before + row.deposits + row.interest);
        before = row.balance;
    }
    QCOMPARE(shownDeposits, deposits);
    QCOMPARE(shownInterest, interest);
    QCOMPARE(shownBalance, balance);
}

void TestWhatIf::refusals_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries"); // a loan's four, or the deposit
    QTest::addColumn<WhatIfEntry>("entry");
    QTest::addColumn<EntryProblem>("problem");
    QTest::addColumn<int>("paidOffWith");

    using K = CalculatorKind;
    using E = WhatIfEntry;
    using P = EntryProblem;
    const QStringList loan{"200000", "6", "360"};
    const QStringList remaining{"1199.10", "6", "360", "60"};
    // Each row names the entry that is blamed and the problem, and 0 as paidOffWith except where
    // the refusal depends on when the loan ends.
    QTest::newRow("words") << K::AmortizedLoan << loan << QStringList{"abc", "", "", ""} << E::EachMonth
                           << P::NotANumber << 0;
    QTest::newRow("a dollar sign") << K::AmortizedLoan << loan << QStringList{"", "", "$5", ""} << E::OneTime
                                   << P::NotANumber << 0;
    QTest::newRow("a sign alone") << K::AmortizedLoan << loan << QStringList{"-", "", "", ""} << E::EachMonth
                                  << P::NotANumber << 0;
    QTest::newRow("negative") << K::AmortizedLoan << loan << QStringList{"-5", "", "", ""} << E::EachMonth
                              << P::Negative << 0;
    // 2e13 is a number, but it is refused as larger than what is counted, not as text.
    QTest::newRow("beyond what is counted")
        << K::AmortizedLoan << loan << QStringList{"", "", "2e13", "1"} << E::OneTime << P::TooLarge << 0;
    // 1e400 overflows a double and is reported as TooLarge, not as NotANumber.
    QTest::newRow("too large for a double")
        << K::AmortizedLoan << loan << QStringList{"1e400", "", "", ""} << E::EachMonth << P::TooLarge << 0;
    QTest::newRow("a payment with a fraction")
        << K::AmortizedLoan << loan << QStringList{"100", "1.5", "", ""} << E::From << P::NotWhole << 0;
    QTest::newRow("payment 0") << K::AmortizedLoan << loan << QStringList{"100", "0", "", ""} << E::From
                               << P::NotAmongPayments << 0;
    QTest::newRow("after the last payment")
        << K::AmortizedLoan << loan << QStringList{"", "", "100", "361"} << E::OneTimeWith << P::NotAmongPayments << 0;
    // The remaining balance's table starts after the 60 payments already made, so 60 is not among
    // its payments.
    QTest::newRow("a payment already made")
        << K::RemainingBalance << remaining << QStringList{"100", "60", "", ""} << E::From << P::NotAmongPayments << 0;
    QTest::newRow("a payment number in words")
        << K::AmortizedLoan << loan << QStringList{"", "", "100", "x"} << E::OneTimeWith << P::NotANumber << 0;
    // With 200 each month the loan is paid off with payment 252: a one-time extra with payment 300 is never paid.
    QTest::newRow("after the loan is paid off")
        << K::AmortizedLoan << loan << QStringList{"200", "", "100", "300"} << E::OneTimeWith << P::AfterPaidOff << 252;
    QTest::newRow("a deposit in words") << K::CompoundInterest << QStringList{"1000", "5", "10", "12"}
                                        << QStringList{"ten"} << E::Deposit << P::NotANumber << 0;
    QTest::newRow("a negative deposit") << K::CompoundInterest << QStringList{"1000", "5", "10", "12"}
                                        << QStringList{"-100"} << E::Deposit << P::Negative << 0;
}

void TestWhatIf::refusals()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);
    QFETCH(WhatIfEntry, entry);
    QFETCH(EntryProblem, problem);
    QFETCH(int, paidOffWith);

    const Schedule agreed = agreedTable(kind, fields);
    const Texts texts(entries);
    const bool loan = !agreed.payments.empty();
    const calc::WhatIf result = calc::whatIf(agreed, loan ? texts.loanEntries() : texts.savingsEntries());
    // Checks which entry is blamed, the problem, and for AfterPaidOff the payment the loan ends
    // with.
    QCOMPARE(result.entry, entry);
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.paidOffWith, paidOffWith);
    // A refused entry never gives a table of its own: the window is handed the table as agreed.
    QVERIFY(result.schedule.payments == agreed.payments && result.schedule.years == agreed.years);
    QVERIFY(!result.schedule.extras.any());
}

void TestWhatIf::payoff_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("entries"); // one-time extra, with, within
    QTest::addColumn<int>("months");

    using K = CalculatorKind;
    const QStringList loan{"200000", "6", "360"};
    // The years within are read as months: 20 years is 240 payments.
    QTest::newRow("in 20 years") << K::AmortizedLoan << loan << QStringList{"", "", "20"} << 240;
    // 20.1 × 12 = 241.2 months, counted as 241 whole months.
    QTest::newRow("in 20 years and a bit") << K::AmortizedLoan << loan << QStringList{"", "", "20.1"} << 241;
    QTest::newRow("with a one-time extra too") << K::AmortizedLoan << loan << QStringList{"10000", "13", "20"} << 240;
    // 0.09 × 12 = 1.08 months, which rounds down to a single payment.
    QTest::newRow("in a month") << K::AmortizedLoan << loan << QStringList{"", "", "0.09"} << 1;
    QTest::newRow("a remaining balance in 10 years")
        << K::RemainingBalance << QStringList{"1199.10", "6", "360", "60"} << QStringList{"", "", "10"} << 120;
    // A 1200-payment term paid off in 50 years, that is 600 payments.
    QTest::newRow("the most payments, in 50 years")
        << K::AmortizedLoan << QStringList{"200000", "6", "1200"} << QStringList{"", "", "50"} << 600;
}

void TestWhatIf::payoff()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, entries);
    QFETCH(int, months);

    const Schedule agreed = agreedTable(kind, fields);
    // The each-month and from slots are left blank, because payoffWithin works out the each-month
    // extra itself; the one-time extra and the within go in slots 2 to 4.
    const Texts texts({"", "", entries[0], entries[1], entries[2]});
    const calc::Payoff payoff = calc::payoffWithin(agreed, texts.loanEntries());
    QCOMPARE(payoff.problem, EntryProblem::None);
    QCOMPARE(payoff.months, months);
    // The last payment number allowed; for example, first number 1 and 240 months give 240.
    const int lastAllowed = agreed.firstNumber - 1 + months;

    // Taken in as the extra each month, the answer's table ends in time, and one cent less does not.
    RegionalSettings typed;
    // Clears the group symbol so the amount is written without separators, as typed text, before
    // it is handed back as an entry.
    typed.groupSymbol.clear();
    const auto paidOffWith = [&](Cents eachMonth) {
        const Texts taken({QString::fromStdString(calc::formatUnits(eachMonth, 2, typed)), "", entries[0], entries[1]});
        const calc::WhatIf result = calc::whatIf(agreed, taken.loanEntries());
        // −1 marks a refused entry or an empty table; it never equals a payment number, so the
        // checks below fail on it.
        return result.refused() || result.schedule.payments.empty() ? -1 : result.schedule.payments.back().number;
    };
    // The amount found, when entered by hand, must give the same last payment as payoffWithin
    // reports.
    QCOMPARE(paidOffWith(payoff.eachMonth), payoff.paidOffWith);
    QVERIFY(payoff.paidOffWith <= lastAllowed);
    // Minimality: one cent less each month ends after the allowed payment.
    QVERIFY(paidOffWith(payoff.eachMonth - 1) > lastAllowed);
}

void TestWhatIf::payoffRefusals_data()
{
    QTest::addColumn<QStringList>("entries"); // one-time extra, with, within
    QTest::addColumn<EntryProblem>("problem");
    QTest::addColumn<int>("paidOffWith");

    using P = EntryProblem;
    // A blank within is not an error; it gives no problem, no payment and no amount.
    QTest::newRow("nothing entered") << QStringList{"", "", " "} << P::None << 0;
    QTest::newRow("words") << QStringList{"", "", "soon"} << P::NotANumber << 0;
    QTest::newRow("0 years") << QStringList{"", "", "0"} << P::NotAbove0 << 0;
    QTest::newRow("negative") << QStringList{"", "", "-5"} << P::NotAbove0 << 0;
    // 0.05 × 12 = 0.6 months, so there is no whole month.
    QTest::newRow("no whole month") << QStringList{"", "", "0.05"} << P::UnderAMonth << 0;
    // 30 × 12 = 360 months, the loan's own term, so the loan already ends within it with payment
    // 360.
    QTest::newRow("the loan's own term") << QStringList{"", "", "30"} << P::AlreadyEnds << 360;
    // Unlike the extras, a within that overflows a double is not refused as too large: the loan
    // already ends with payment 360.
    QTest::newRow("beyond a double") << QStringList{"", "", "1e400"} << P::AlreadyEnds << 360;
    // The one-time extra alone pays the loan off with payment 318, within 27 years.
    QTest::newRow("the one-time extra is enough") << QStringList{"10000", "13", "27"} << P::AlreadyEnds << 318;
}

void TestWhatIf::payoffRefusals()
{
    QFETCH(QStringList, entries);
    QFETCH(EntryProblem, problem);
    QFETCH(int, paidOffWith);

    const Schedule agreed = agreedTable(CalculatorKind::AmortizedLoan, {"200000", "6", "360"});
    const Texts texts({"", "", entries[0], entries[1], entries[2]});
    const calc::Payoff payoff = calc::payoffWithin(agreed, texts.loanEntries());
    QCOMPARE(payoff.problem, problem);
    QCOMPARE(payoff.paidOffWith, paidOffWith);
    // Every refusal, and the blank entry, leave the each-month amount at 0.
    QCOMPARE(payoff.eachMonth, 0);
}

void TestWhatIf::cells()
{
    // The extra's column stands between the payment and the interest; the deposits' after the year.
    const RegionalSettings english = RegionalSettings::englishUnitedStates();
    const Texts loanEntries({"200", "", "", "", ""});
    const Schedule loan =
        calc::whatIf(agreedTable(CalculatorKind::AmortizedLoan, {"200000", "6", "360"}), loanEntries.loanEntries())
            .schedule;
    // Shown figures carry the "$ " prefix and group separators; each row is number, payment,
    // extra, interest, principal, balance.
    const auto loanCells = calc::scheduleCells(loan, english, calc::Figures::Shown);
    // One row for each payment, up to payment 252, which pays the loan off.
    QCOMPARE(loanCells.size(), size_t(252));
    QCOMPARE(loanCells.front(),
             (std::vector<std::string>{"1", "$ 1,199.10", "$ 200.00", "$ 1,000.00", "$ 399.10", "$ 199,600.90"}));
    QCOMPARE(loanCells.back(), (std::vector<std::string>{"252", "$ 702.08", "$ 0.00", "$ 3.49", "$ 698.59", "$ 0.00"}));

    const Texts deposit({"100"});
    const Schedule savings =
        calc::whatIf(agreedTable(CalculatorKind::CompoundInterest, {"1000", "5", "3", "12"}), deposit.savingsEntries())
            .schedule;
    // Plain figures have no prefix or separators; a savings row is year, deposits, interest,
    // balance.
    QCOMPARE(calc::scheduleCells(savings, english, calc::Figures::Plain).front(),
             (std::vector<std::string>{"1", "1200.00", "79.05", "2279.05"}));
}

// Only calc values are tested here, so no QApplication is created.
QTEST_APPLESS_MAIN(TestWhatIf)
#include "tst_whatif.moc"
