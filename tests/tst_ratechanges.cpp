// When a loan's rate changes (calc/whatif.h, calc/schedule.h): the lender's new payment at each change, the tables
// with changes and extras, the Rate column, the payoff answer with changes in force, the changes refused, and what a
// new result keeps. The expected figures were worked out apart from the library, with a short model of the same
// rules in exact cents and correctly rounded powers.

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

// Registering these types lets the data functions put them in QTest columns and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(CalculatorKind)
Q_DECLARE_METATYPE(EntryProblem)
Q_DECLARE_METATYPE(WhatIfEntry)

namespace {

using K = CalculatorKind;
// The agreed loan used by most rows: 200,000 borrowed at 6 % over 360 payments, whose regular
// payment is 1,199.10.
const QStringList loan{"200000", "6", "360"};
// That loan's payment, rate and term with 60 payments already made, so the table starts with
// payment 61.
const QStringList remaining{"1199.10", "6", "360", "60"};

// The texts of the fields, the what-if entries and the changes (from, rate, over, one change after another), kept
// alive for the views handed to the library.
struct Entries {
    // Each list is copied into utf8 before any view is taken. Pushing a string after a view exists
    // could move the storage and leave the view pointing at freed memory.
    Entries(const QStringList &fieldTexts, const QStringList &extras, const QStringList &changeTexts)
    {
        // The three lists are joined in a fixed order, so the extras start at index fieldCount and
        // the changes at fieldCount plus extraCount.
        for (const QString &text : fieldTexts + extras + changeTexts)
            utf8.push_back(text.toStdString());
        const size_t fieldCount = size_t(fieldTexts.size()), extraCount = size_t(extras.size());
        // At most four field texts become fields. With fewer, the remaining fields keep their
        // empty default views.
        for (size_t i = 0; i < 4 && i < fieldCount; ++i)
            fields[i] = utf8[i];
        // Extra each month, from, one-time extra, with, within.
        std::array<std::string_view, 5> typed{};
        // At most five extras are read. Any that are not given stay empty views, so an empty
        // extras list means no what-if entries at all.
        for (size_t i = 0; i < extraCount && i < typed.size(); ++i)
            typed[i] = utf8[fieldCount + i];
        // The fifth member of the what-if texts is given no text, and the fifth typed extra (the
        // years within which to pay off) fills the sixth.
        whatIf = {typed[0], typed[1], typed[2], typed[3], {}, typed[4]};
        // Changes are taken three texts at a time, as from, rate and over. A trailing group of one
        // or two texts is dropped, so six texts make two changes and seven still make two.
        for (size_t i = fieldCount + extraCount; i + 2 < utf8.size(); i += 3)
            changes.push_back({utf8[i], utf8[i + 1], utf8[i + 2]});
    }
    // Owns every text. The views in fields, whatIf and changes point into these strings and are
    // only valid while this object lives.
    std::vector<std::string> utf8;
    calc::FieldTexts fields{};
    calc::WhatIfTexts whatIf{};
    std::vector<calc::RateChangeTexts> changes;
};

// Formats cents as US English with two decimals and a "$ " prefix, so results compare as text
// against the expected figures. A loss shows as "$ -65,025.54".
QString dollars(Cents cents)
{
    return QString::fromStdString(calc::formatUnits(cents, 2, RegionalSettings::englishUnitedStates(), "$ "));
}

// Every row adds up, the balance falls by each row's principal to 0.00 exactly, and every payment but the last is
// the regular payment in force: the one agreed, then each change's from its payment on.
void checkRowsAddUp(const Schedule &table)
{
    // The walk starts from the balance before the first listed payment and from the payment first
    // agreed.
    Cents balance = table.start;
    Cents regular = table.regularPayment;
    // The changes are walked alongside the rows. This relies on them being sorted by their first
    // payment, which tables() checks before calling this.
    auto change = table.rateChanges.begin();
    for (const calc::LoanPayment &row : table.payments) {
        // When a row is the first payment of the next change, that change's payment becomes the
        // regular one from that row on. Only one change is taken per row.
        if (change != table.rateChanges.end() && change->from == row.number)
            regular = (change++)->payment;
        // A row's payment plus its extra covers exactly its interest and principal, with no cent
        // lost to rounding.
        QCOMPARE(row.payment + row.extra, row.interest + row.principal);
        QCOMPARE(row.balance, balance - row.principal);
        QVERIFY(row.payment > 0 && row.principal > 0);
        balance = row.balance;
        // The last payment is left out of the regular-payment check because it clears whatever
        // balance is left and may differ.
        if (&row != &table.payments.back())
            QCOMPARE(row.payment, regular);
    }
    QCOMPARE(balance, 0);
}

} // namespace

// Each slot named with _data fills the table of rows that QTest then runs through the slot of the
// same name, one row at a time.
class TestRateChanges final : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void noChange_data();
    void noChange();
    void refusals_data();
    void refusals();
    void payoff_data();
    void payoff();
    void cells();
    void keptForANewResult_data();
    void keptForANewResult();
};

void TestRateChanges::tables_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("extras");      // extra each month, from, one-time extra, with
    QTest::addColumn<QStringList>("changes");     // from, rate, over, ...
    QTest::addColumn<QStringList>("newPayments"); // each change's, in payment order
    // Both are dollar texts: the interest of the first changed payment, then its balance plus its
    // principal.
    QTest::addColumn<QStringList>("atFirst");     // the first change's payment: its interest, the balance before it
    // The number of the payment that clears the loan.
    QTest::addColumn<int>("paidOffWith");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("interest");   // in all
    QTest::addColumn<QString>("difference"); // the interest less that as agreed

    // The first changed payment's interest is 186,108.80 × 7.5 % / 12 = 1,163.18. The difference
    // is 284,542.80 less the agreed loan's 231,677.04 interest.
    QTest::newRow("7.5 % from payment 61")
        << K::AmortizedLoan << loan << QStringList() << QStringList{"61", "7.5", ""} << QStringList{"$ 1,375.33"}
        << QStringList{"$ 1,163.18", "$ 186,108.80"} << 360 << "$ 1,373.13"
        << "$ 284,542.80"
        << "$ 52,865.76";
    // The changes are typed out of order, with spaces around the payment and a percent sign after
    // the rate, and both are still accepted. The difference is 323,114.35 − 231,677.04 =
    // 91,437.31.
    QTest::newRow("then 9 % from payment 121, typed first")
        << K::AmortizedLoan << loan << QStringList() << QStringList{"121", "9", "", " 61 ", "7.5 %", ""}
        << QStringList{"$ 1,375.33", "$ 1,536.03"} << QStringList{"$ 1,163.18", "$ 186,108.80"} << 360 << "$ 1,537.38"
        << "$ 323,114.35"
        << "$ 91,437.31";
    // A lower rate gives a negative difference. The first changed payment's interest is 186,108.80
    // × 4 % / 12 = 620.36.
    QTest::newRow("a fall to 4 %") << K::AmortizedLoan << loan << QStringList() << QStringList{"61", "4", ""}
                                   << QStringList{"$ 982.35"} << QStringList{"$ 620.36", "$ 186,108.80"} << 360
                                   << "$ 982.85"
                                   << "$ 166,651.50"
                                   << "$ -65,025.54";
    // A refinance from payment 61 over a new term of 30 years ends with payment 420; over 10 years, with 180.
    QTest::newRow("refinanced over 360 payments")
        << K::AmortizedLoan << loan << QStringList() << QStringList{"61", "5", "360"} << QStringList{"$ 999.07"}
        << QStringList{"$ 775.45", "$ 186,108.80"} << 420 << "$ 1,000.94"
        << "$ 231,613.07"
        << "$ -63.97";
    // The same change over 120 payments ends the table with payment 60 + 120 = 180.
    QTest::newRow("refinanced over 120 payments")
        << K::AmortizedLoan << loan << QStringList() << QStringList{"61", "5", "120"} << QStringList{"$ 1,973.97"}
        << QStringList{"$ 775.45", "$ 186,108.80"} << 180 << "$ 1,974.42"
        << "$ 108,822.85"
        << "$ -122,854.19";
    // The extras before the change lower the balance, and so the new payment.
    QTest::newRow("200 more each month") << K::AmortizedLoan << loan << QStringList{"200", "", "", ""}
                                         << QStringList{"61", "7.5", ""} << QStringList{"$ 1,272.21"}
                                         << QStringList{"$ 1,075.97", "$ 172,154.81"} << 271 << "$ 964.64"
                                         << "$ 194,074.74"
                                         << "$ -37,602.30";
    // A one-time extra of 10,000 with payment 13 lowers the balance before payment 61 to
    // 173,467.09, but the term still ends with payment 360.
    QTest::newRow("10,000 more with payment 13")
        << K::AmortizedLoan << loan << QStringList{"", "", "10000", "13"} << QStringList{"61", "7.5", ""}
        << QStringList{"$ 1,281.91"} << QStringList{"$ 1,084.17", "$ 173,467.09"} << 360 << "$ 1,279.19"
        << "$ 266,516.28"
        << "$ 34,839.24";
    // The table starts with payment 61, so the change from payment 121 sits at row 60. Its
    // interest is 167,371.31 × 0.00625, which rounds to 1,046.07.
    QTest::newRow("a remaining balance") << K::RemainingBalance << remaining << QStringList()
                                         << QStringList{"121", "7.5", ""} << QStringList{"$ 1,348.33"}
                                         << QStringList{"$ 1,046.07", "$ 167,371.31"} << 360 << "$ 1,349.53"
                                         << "$ 209,437.85"
                                         << "$ 35,816.29";
}

void TestRateChanges::tables()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, newPayments);
    QFETCH(QStringList, atFirst);
    QFETCH(int, paidOffWith);
    QFETCH(QString, lastPayment);
    QFETCH(QString, interest);
    QFETCH(QString, difference);

    const Entries entries(fields, extras, changes);
    // The agreed table comes first; whatIf then applies the extras and the changes to it.
    const Schedule agreed = calc::schedule(kind, entries.fields);
    const calc::WhatIf result = calc::whatIf(agreed, entries.whatIf, entries.changes);
    QCOMPARE(result.problem, EntryProblem::None);
    // A reference into result, valid only while result lives.
    const Schedule &table = result.schedule;
    QCOMPARE(table.refusal, calc::ScheduleRefusal::None);
    QStringList made;
    for (const calc::RateChange &change : table.rateChanges)
        made.append(dollars(change.payment));
    QCOMPARE(made, newPayments);
    // In payment order, whatever order they were typed in.
    QVERIFY(std::is_sorted(table.rateChanges.begin(), table.rateChanges.end(),
                           [](const calc::RateChange &a, const calc::RateChange &b) { return a.from < b.from; }));
    // Row index is payment number less firstNumber. For the remaining balance, change 121 less
    // first payment 61 gives row 60. Every row of this data has at least one change, so front() is
    // never called on an empty list.
    const calc::LoanPayment &first = table.payments[size_t(table.rateChanges.front().from - table.firstNumber)];
    // A row's balance plus its principal gives the balance before that payment was made.
    QCOMPARE((QStringList{dollars(first.interest), dollars(first.balance + first.principal)}), atFirst);
    // The changes never move the first payment listed.
    QCOMPARE(table.payments.front().number, agreed.firstNumber);
    QCOMPARE(table.payments.back().number, paidOffWith);
    QCOMPARE(dollars(table.payments.back().payment), lastPayment);
    checkRowsAddUp(table);

    const calc::LoanTotals totals = calc::loanTotals(table);
    QCOMPARE(dollars(totals.interest), interest);
    // The change's cost is measured against the interest of the agreed table, with no extras and
    // no changes.
    QCOMPARE(dollars(totals.interest - calc::loanTotals(agreed).interest), difference);
    // However the rate moves, the principal repaid over the whole table is exactly the starting
    // balance.
    QCOMPARE(totals.principal, table.start);
}

void TestRateChanges::noChange_data()
{
    QTest::addColumn<QStringList>("changes");

    // A change without a rate is none, whatever else it holds.
    QTest::newRow("nothing typed") << QStringList{"", "", ""};
    // Spaces and tabs count as nothing typed.
    QTest::newRow("blanks") << QStringList{" ", "  ", "\t"};
    QTest::newRow("a payment and a term, no rate") << QStringList{"61", "", "120"};
    // Words in the payment and the term are not refused here, because without a rate the change is
    // ignored before they are read.
    QTest::newRow("words, no rate") << QStringList{"soon", " ", "x"};
}

void TestRateChanges::noChange()
{
    QFETCH(QStringList, changes);

    const Entries entries(loan, {}, changes);
    const Schedule agreed = calc::schedule(K::AmortizedLoan, entries.fields);
    const calc::WhatIf result = calc::whatIf(agreed, entries.whatIf, entries.changes);
    QCOMPARE(result.problem, EntryProblem::None);
    // With no change and no extra, the payments are the agreed ones, row for row.
    QVERIFY(result.schedule.payments == agreed.payments);
    QVERIFY(result.schedule.rateChanges.empty());
    // Five columns: the agreed layout with no Rate column. cells() shows six with a change in
    // force and seven with an extra as well.
    QCOMPARE(calc::ScheduleCellWriter::columnCount(result.schedule), size_t(5));
}

void TestRateChanges::refusals_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QStringList>("changes");
    // The what-if entry the problem is reported against.
    QTest::addColumn<WhatIfEntry>("entry");
    // The index of the blamed change in typed order, or -1 when the problem is not in a change.
    QTest::addColumn<int>("change");
    QTest::addColumn<EntryProblem>("problem");
    // The number of the payment that ends the loan, reported only with ChangeTooLate and 0 for the
    // other problems.
    QTest::addColumn<int>("paidOffWith");

    using E = WhatIfEntry;
    using P = EntryProblem;
    const QStringList none;
    QTest::newRow("a payment with a fraction")
        << K::AmortizedLoan << loan << none << QStringList{"60.5", "7", ""} << E::ChangeFrom << 0 << P::NotWhole << 0;
    QTest::newRow("a payment in words") << K::AmortizedLoan << loan << none << QStringList{"sixty", "7", ""}
                                        << E::ChangeFrom << 0 << P::NotANumber << 0;
    // Payment numbers start at 1, so payment 0 comes before the first.
    QTest::newRow("payment 0") << K::AmortizedLoan << loan << none << QStringList{"0", "7", ""} << E::ChangeFrom << 0
                               << P::BeforeTheFirst << 0;
    // Payments up to 60 are already made in the remaining balance, so a change from 60 comes
    // before the first payment to come.
    QTest::newRow("a payment already made") << K::RemainingBalance << remaining << none << QStringList{"60", "7", ""}
                                            << E::ChangeFrom << 0 << P::BeforeTheFirst << 0;
    // The repeat is blamed on its later copy, the third change (index 2), not on the first change
    // with payment 121.
    QTest::newRow("two changes with one payment")
        << K::AmortizedLoan << loan << none << QStringList{"121", "7", "", "61", "8", "", "121", "9", ""}
        << E::ChangeFrom << 2 << P::SamePayment << 0;
    // An empty payment is the first to come: a second change without one is from the same payment.
    QTest::newRow("two changes without a payment")
        << K::AmortizedLoan << loan << none << QStringList{"", "7", "", "1", "8", ""} << E::ChangeFrom << 1
        << P::SamePayment << 0;
    QTest::newRow("a rate in words") << K::AmortizedLoan << loan << none << QStringList{"61", "high", ""}
                                     << E::ChangeRate << 0 << P::NotANumber << 0;
    QTest::newRow("a rate of 0") << K::AmortizedLoan << loan << none << QStringList{"61", "0", ""} << E::ChangeRate << 0
                                 << P::RateNotAbove0 << 0;
    QTest::newRow("a negative rate") << K::AmortizedLoan << loan << none << QStringList{"61", "-1", ""} << E::ChangeRate
                                     << 0 << P::RateNotAbove0 << 0;
    // 1e300, 1e12 and 1e400 all give RateTooLarge, though for different reasons, and 1e400 is not
    // reported as NotANumber.
    QTest::newRow("a rate the formula overflows on")
        << K::AmortizedLoan << loan << none << QStringList{"61", "1e300", ""} << E::ChangeRate << 0 << P::RateTooLarge
        << 0;
    QTest::newRow("a payment beyond what is counted")
        << K::AmortizedLoan << loan << none << QStringList{"61", "1e12", ""} << E::ChangeRate << 0 << P::RateTooLarge
        << 0;
    QTest::newRow("a rate too large for a double") << K::AmortizedLoan << loan << none << QStringList{"61", "1e400", ""}
                                                   << E::ChangeRate << 0 << P::RateTooLarge << 0;
    QTest::newRow("a rate too small for the formula")
        << K::AmortizedLoan << loan << none << QStringList{"61", "1e-300", ""} << E::ChangeRate << 0 << P::RateTooSmall
        << 0;
    // A fractional term gives CountNotWhole, not the NotWhole given to a fractional payment
    // number.
    QTest::newRow("a term with a fraction") << K::AmortizedLoan << loan << none << QStringList{"61", "7", "120.5"}
                                            << E::ChangeOver << 0 << P::CountNotWhole << 0;
    QTest::newRow("a term of 0") << K::AmortizedLoan << loan << none << QStringList{"61", "7", "0"} << E::ChangeOver
                                 << 0 << P::CountNotAbove0 << 0;
    QTest::newRow("a term in words") << K::AmortizedLoan << loan << none << QStringList{"61", "7", "long"}
                                     << E::ChangeOver << 0 << P::NotANumber << 0;
    // From payment 61, 1,140 payments end with payment 1,200; 1,141 go past it.
    QTest::newRow("past 1,200 payments in all") << K::AmortizedLoan << loan << none << QStringList{"61", "7", "1141"}
                                                << E::ChangeOver << 0 << P::PastMostPayments << 0;
    // The loan ends with payment 360, and paidOffWith reports that so the window can say by when a
    // change must start.
    QTest::newRow("after the last payment") << K::AmortizedLoan << loan << none << QStringList{"361", "7", ""}
                                            << E::ChangeFrom << 0 << P::ChangeTooLate << 360;
    // Both changes start beyond every payment. Only the first typed (index 0) is named, and 1e400
    // as a payment number is counted as late rather than as not a number.
    QTest::newRow("two beyond every payment")
        << K::AmortizedLoan << loan << none << QStringList{"5000", "7", "", "1e400", "8", ""} << E::ChangeFrom << 0
        << P::ChangeTooLate << 360;
    // With 200 extra each month the loan ends with payment 252, so a change from 300 is too late.
    QTest::newRow("after the extras pay it off")
        << K::AmortizedLoan << loan << QStringList{"200", "", "", ""} << QStringList{"300", "7", ""} << E::ChangeFrom
        << 0 << P::ChangeTooLate << 252;
    // The second change ends the loan with payment 61 + 60 − 1 = 120, which makes the first typed
    // change, from 200, too late even though it comes first.
    QTest::newRow("after a shorter term")
        << K::AmortizedLoan << loan << none << QStringList{"200", "7", "", "61", "5", "60"} << E::ChangeFrom << 0
        << P::ChangeTooLate << 120;
    // The extras are seen before the changes, and said first.
    QTest::newRow("a wrong extra first") << K::AmortizedLoan << loan << QStringList{"abc", "", "", ""}
                                         << QStringList{"61", "abc", ""} << E::EachMonth << -1 << P::NotANumber << 0;
}

void TestRateChanges::refusals()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, changes);
    QFETCH(WhatIfEntry, entry);
    QFETCH(int, change);
    QFETCH(EntryProblem, problem);
    QFETCH(int, paidOffWith);

    const Entries entries(fields, extras, changes);
    const Schedule agreed = calc::schedule(kind, entries.fields);
    const calc::WhatIf result = calc::whatIf(agreed, entries.whatIf, entries.changes);
    QCOMPARE(result.entry, entry);
    QCOMPARE(result.change, change);
    QCOMPARE(result.problem, problem);
    // Refusals that are not about lateness expect 0 here.
    QCOMPARE(result.paidOffWith, paidOffWith);
    // Never a table of its own: the window is handed the table as agreed.
    QVERIFY(result.schedule.payments == agreed.payments);
    QVERIFY(result.schedule.rateChanges.empty());
    QVERIFY(!result.schedule.extras.any());
}

void TestRateChanges::payoff_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("changes");
    // The years within which the loan should be paid off, passed as the fifth extra text.
    QTest::addColumn<QString>("within");
    QTest::addColumn<EntryProblem>("problem");
    // The months the answer counts: 0 when there is no answer or the loan already ends in time.
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("paidOffWith");

    using P = EntryProblem;
    QTest::newRow("7.5 % from payment 61, within 20 years")
        << K::AmortizedLoan << loan << QStringList{"61", "7.5", ""} << "20" << P::None << 240 << 240;
    QTest::newRow("two changes, within 25 years")
        << K::AmortizedLoan << loan << QStringList{"61", "7.5", "", "121", "9", ""} << "25" << P::None << 300 << 300;
    // Ten years from payment 61 allows up to payment 61 − 1 + 120 = 180.
    QTest::newRow("a remaining balance, within 10 years")
        << K::RemainingBalance << remaining << QStringList{"121", "7.5", ""} << "10" << P::None << 120 << 180;
    // Refinanced over 120 payments from payment 61, the loan ends with payment 180, within 15 years.
    QTest::newRow("a shorter term ends it by then")
        << K::AmortizedLoan << loan << QStringList{"61", "5", "120"} << "20" << P::AlreadyEnds << 0 << 180;
    // The new term would end with payment 420, past the 360 allowed in 30 years, so an extra each
    // month is needed.
    QTest::newRow("a longer term needs an extra")
        << K::AmortizedLoan << loan << QStringList{"61", "5", "360"} << "30" << P::None << 360 << 360;
    // A refused change reports no payoff problem of its own: the test expects no problem and no
    // answer, with zero months and payments.
    QTest::newRow("a wrong change gives no answer")
        << K::AmortizedLoan << loan << QStringList{"61", "0", ""} << "20" << P::None << 0 << 0;
}

void TestRateChanges::payoff()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, changes);
    QFETCH(QString, within);
    QFETCH(EntryProblem, problem);
    QFETCH(int, months);
    QFETCH(int, paidOffWith);

    // Only the within text is given, so payoffWithin works from no other extra.
    const Entries entries(fields, {"", "", "", "", within}, changes);
    const Schedule agreed = calc::schedule(kind, entries.fields);
    const calc::Payoff payoff = calc::payoffWithin(agreed, entries.whatIf, entries.changes);
    QCOMPARE(payoff.problem, problem);
    QCOMPARE(payoff.months, months);
    QCOMPARE(payoff.paidOffWith, paidOffWith);
    // Without an answer there is no extra to check.
    if (months == 0)
        return;

    // Taken in as the extra each month with the changes in force, the answer's table ends in time, and one cent
    // less does not.
    RegionalSettings typed;
    // The amount is written with no group symbol, as a plain number to type back in as the extra
    // each month.
    typed.groupSymbol.clear();
    // Builds the table with the answer as the only extra and the same changes. Returns the number
    // of its last payment, or -1 when it is refused or has no payments.
    const auto paidOff = [&](Cents eachMonth) {
        const Entries taken(fields, {QString::fromStdString(calc::formatUnits(eachMonth, 2, typed))}, changes);
        const calc::WhatIf result = calc::whatIf(agreed, taken.whatIf, taken.changes);
        return result.refused() || result.schedule.payments.empty() ? -1 : result.schedule.payments.back().number;
    };
    // The last payment that still counts as in time. For the remaining balance: 61 − 1 + 120 =
    // 180.
    const int lastAllowed = agreed.firstNumber - 1 + months;
    QCOMPARE(paidOff(payoff.eachMonth), payoff.paidOffWith);
    QVERIFY(payoff.paidOffWith <= lastAllowed);
    // One cent less each month must miss the deadline, which shows the answer is the smallest
    // extra in cents.
    QVERIFY(paidOff(payoff.eachMonth - 1) > lastAllowed);
}

void TestRateChanges::cells()
{
    // The rate in force stands after the payment's number; the extra's column stays after the payment.
    const Entries entries(loan, {"200", "", "", ""}, {"61", "7.5", ""});
    const Schedule agreed = calc::schedule(K::AmortizedLoan, entries.fields);
    // Empty what-if texts, so only the change applies here and the 200 extra is left out.
    const Schedule changed = calc::whatIf(agreed, {}, entries.changes).schedule;
    const auto shown = calc::scheduleCells(changed, RegionalSettings::englishUnitedStates(), calc::Figures::Shown);
    // Row 59 is payment 60, the last one still at 6 %. Its balance of 186,108.80 is the one the
    // change starts from.
    QCOMPARE(shown[59], (std::vector<std::string>{"60", "6 %", "$ 1,199.10", "$ 931.88", "$ 267.22", "$ 186,108.80"}));
    // Payment 61 at 7.5 %: interest of 1,163.18 and principal of 1,375.33 − 1,163.18 = 212.15
    // leave 186,108.80 − 212.15 = 185,896.65.
    QCOMPARE(shown[60],
             (std::vector<std::string>{"61", "7.5 %", "$ 1,375.33", "$ 1,163.18", "$ 212.15", "$ 185,896.65"}));

    RegionalSettings german = RegionalSettings::englishUnitedStates();
    german.decimalSymbol = ",";
    german.groupSymbol = ".";
    const Schedule withExtras = calc::whatIf(agreed, entries.whatIf, entries.changes).schedule;
    // Plain figures drop the currency and the group symbol but keep the regional decimal symbol.
    const auto plain = calc::scheduleCells(withExtras, german, calc::Figures::Plain);
    QCOMPARE(calc::ScheduleCellWriter::columnCount(withExtras), size_t(7));
    // The principal is payment plus extra less interest, 1,272.21 + 200.00 − 1,075.97 = 396.24,
    // leaving 172,154.81 − 396.24 = 171,758.57.
    QCOMPARE(plain[60], (std::vector<std::string>{"61", "7,5", "1272,21", "200,00", "1075,97", "396,24", "171758,57"}));
}

void TestRateChanges::keptForANewResult_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("extras"); // extra each month, from, one-time extra, with, within
    QTest::addColumn<QStringList>("changes");
    // Each entry is kept when it still makes sense for the new agreed table and dropped when it
    // does not.
    QTest::addColumn<QList<bool>>("kept"); // the extra each month, the one-time extra, the years, each change

    const QStringList none;
    // A 240-payment loan, so payment numbers up to 240 exist.
    const QStringList shorter{"200000", "6", "240"};
    // A one-time extra with payment 12, then a remaining balance after 60 payments: it goes with its payment, rather
    // than be paid with payment 61.
    QTest::newRow("a one-time extra before the payments to come")
        << K::RemainingBalance << remaining << QStringList{"", "", "10000", "12", ""} << none
        << QList<bool>{true, false, true};
    // Payment 300 is past the shorter loan's 240, so the extra each month is dropped.
    QTest::newRow("an extra each month from a payment the loan does not have")
        << K::AmortizedLoan << shorter << QStringList{"200", "300", "", "", ""} << none
        << QList<bool>{false, true, true};
    QTest::newRow("empty payments are the first to come")
        << K::RemainingBalance << remaining << QStringList{"200", "", "100", " ", ""} << QStringList{"", "7", ""}
        << QList<bool>{true, true, true, true};
    // Payment numbers that are words or fractions drop their entry, while the empty years are
    // still kept.
    QTest::newRow("payments in words") << K::AmortizedLoan << loan << QStringList{"200", "x", "100", "1.5", ""}
                                       << QStringList{"soon", "7", ""} << QList<bool>{false, false, true, false};
    // The shorter loan already ends within 20 years, so a goal of 25 years is dropped.
    QTest::newRow("years by which the loan ends")
        << K::AmortizedLoan << shorter << QStringList{"", "", "", "", "25"} << none << QList<bool>{true, true, false};
    // Payment 60 is already made and payment 361 is past the end, so only the change from 100 is
    // kept.
    QTest::newRow("changes outside the payments to come")
        << K::RemainingBalance << remaining << none << QStringList{"60", "7", "", "100", "8", "", "361", "9", ""}
        << QList<bool>{true, true, true, false, true, false};
    // A new term of 360 payments from payment 61 ends with payment 420: a change and an extra after 360 are among
    // the payments to come.
    QTest::newRow("payments of a new term") << K::AmortizedLoan << loan << QStringList{"", "", "100", "400", ""}
                                            << QStringList{"400", "9", "", "61", "5", "360", "421", "9", ""}
                                            << QList<bool>{true, true, true, true, true, false};
    // Though it has no rate, the change is dropped because payment 300 is past the loan's 240.
    QTest::newRow("a change without a rate goes by its payment too")
        << K::AmortizedLoan << shorter << none << QStringList{"300", "", "12"} << QList<bool>{true, true, true, false};
}

void TestRateChanges::keptForANewResult()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, changes);
    QFETCH(QList<bool>, kept);

    const Entries entries(fields, extras, changes);
    const Schedule agreed = calc::schedule(kind, entries.fields);
    const calc::KeptEntries result = calc::keptEntries(agreed, entries.whatIf, entries.changes);
    // Laid out in the order of the kept column: the extra each month, the one-time extra, the
    // years, then one flag per change in typed order.
    QList<bool> shown{result.eachMonth, result.oneTime, result.within};
    for (const bool change : result.changes)
        shown.append(change);
    QCOMPARE(shown, kept);
}

// Runs the slots without creating an application object, since nothing here needs one.
QTEST_APPLESS_MAIN(TestRateChanges)
#include "tst_ratechanges.moc"
