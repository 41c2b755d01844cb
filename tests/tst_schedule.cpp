// The tables behind the results (calc/schedule.h): a loan's payments to the cent, savings year by year, the
// effective rate at other compounding counts, the refusals of entries that make no sensible table, and the cells
// as the window shows and copies them.

#include "calculation.h"
#include "numbers.h"
#include "schedule.h"

#include <QtTest>
#include <numeric>

using calc::CalculatorKind;
using calc::Cents;
using calc::Figures;
using calc::RegionalSettings;
using calc::Schedule;
using calc::ScheduleRefusal;

// Lets the data functions put these types in QTest columns and lets QFETCH read them back.
Q_DECLARE_METATYPE(CalculatorKind)
Q_DECLARE_METATYPE(ScheduleRefusal)

namespace {

// The four field texts as UTF-8, kept alive for the views handed to the library.
struct Fields {
    explicit Fields(const QStringList &texts)
    {
        // value() gives an empty string past the list's end, so a calculator with two fields
        // leaves the last two texts empty.
        for (int i = 0; i < 4; ++i)
            utf8[size_t(i)] = texts.value(i).toStdString();
    }
    // The views point into utf8 and are only valid while this object lives.
    calc::FieldTexts views() const { return {utf8[0], utf8[1], utf8[2], utf8[3]}; }
    std::array<std::string, 4> utf8;
};

// What the result field shows for these entries.
QString shownResult(CalculatorKind kind, const Fields &fields)
{
    // Goes through the same calculation the result field uses, so the test can compare that field
    // against the table.
    const calc::CalculationOutcome outcome =
        calc::calculate(kind, fields.views(), RegionalSettings::englishUnitedStates());
    // A failed calculation gives an empty string.
    return outcome.failed() ? QString() : QString::fromStdString(outcome.text());
}

// US English with two decimals and a "$ " prefix, matching the expected texts.
QString dollars(Cents cents)
{
    return QString::fromStdString(calc::formatUnits(cents, 2, RegionalSettings::englishUnitedStates(), "$ "));
}

QStringList rowTexts(const std::vector<std::string> &row)
{
    QStringList texts;
    for (const std::string &cell : row)
        texts.append(QString::fromStdString(cell));
    return texts;
}

} // namespace

class TestSchedule final : public QObject {
    Q_OBJECT

private slots:
    void loans_data();
    void loans();
    void savings_data();
    void savings();
    void rates_data();
    void rates();
    void refusals_data();
    void refusals();
    void loanYearsAddUp();
    void cells_data();
    void cells();
};

void TestSchedule::loans_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<QString>("start");     // the balance before the first payment listed
    // The regular payment, which every row but the last pays.
    QTest::addColumn<QString>("regular");   // every payment but the last
    QTest::addColumn<QString>("last");      // the payment that clears the balance
    QTest::addColumn<QString>("interest");  // the interest in all
    QTest::addColumn<QStringList>("first"); // the first row's payment, interest, principal and balance

    using K = CalculatorKind;
    // The first row's interest is 200,000 × 6 % / 12 = 1,000.00, leaving 1,199.10 − 1,000.00 =
    // 199.10 of principal.
    QTest::newRow("200,000 at 6 % over 360 payments")
        << K::AmortizedLoan << QStringList{"200000", "6", "360"} << 360 << 1 << "$ 200,000.00"
        << "$ 1,199.10"
        << "$ 1,200.14"
        << "$ 231,677.04" << QStringList{"$ 1,199.10", "$ 1,000.00", "$ 199.10", "$ 199,800.90"};
    // The start is the balance the 300 payments to come repay, 186,108.55. It is worked from the
    // payment, not carried over from the 60 rows already paid. The first interest is 186,108.55 ×
    // 0.005, which rounds to 930.54.
    QTest::newRow("the remaining 300 of its payments")
        << K::RemainingBalance << QStringList{"1199.10", "6", "360", "60"} << 300 << 61 << "$ 186,108.55"
        << "$ 1,199.10"
        << "$ 1,199.21"
        << "$ 173,621.56" << QStringList{"$ 1,199.10", "$ 930.54", "$ 268.56", "$ 185,839.99"};
    // One payment at 1 % a month: 1,000 × 1.01 = 1,010.00.
    QTest::newRow("one payment clears all")
        << K::AmortizedLoan << QStringList{"1000", "12", "1"} << 1 << 1 << "$ 1,000.00"
        << "$ 1,010.00"
        << "$ 1,010.00"
        << "$ 10.00" << QStringList{"$ 1,010.00", "$ 10.00", "$ 1,000.00", "$ 0.00"};
    // With 23 of 24 payments made, the start is what the last 500.00 repays: 500 / 1.01, which
    // rounds to 495.05.
    QTest::newRow("only the last payment to come")
        << K::RemainingBalance << QStringList{"500", "12", "24", "23"} << 1 << 24 << "$ 495.05"
        << "$ 500.00"
        << "$ 500.00"
        << "$ 4.95" << QStringList{"$ 500.00", "$ 4.95", "$ 495.05", "$ 0.00"};
    // The amount rounds to 1,000.01 before the table is built. The first interest is 1,000.01 × 5
    // % / 12, which rounds to 4.17, and the last payment ends up a cent below the regular one.
    QTest::newRow("amount typed with a fraction of a cent")
        << K::AmortizedLoan << QStringList{"1000.006", "5", "12"} << 12 << 1 << "$ 1,000.01"
        << "$ 85.61"
        << "$ 85.60"
        << "$ 27.30" << QStringList{"$ 85.61", "$ 4.17", "$ 81.44", "$ 918.57"};
    // The payment is rounded down to the cent; the last payment makes up what 1,199 payments left.
    QTest::newRow("the most payments") << K::AmortizedLoan << QStringList{"200000", "6", "1200"} << 1200 << 1
                                       << "$ 200,000.00"
                                       << "$ 1,002.52"
                                       << "$ 1,177.02"
                                       << "$ 1,003,198.50"
                                       << QStringList{"$ 1,002.52", "$ 1,000.00", "$ 2.52", "$ 199,997.48"};
    // The payment is rounded up to the cent; by the 936th the balance is less than a payment, and that one clears it.
    QTest::newRow("cleared before the last payment")
        << K::AmortizedLoan << QStringList{"994", "1", "939"} << 936 << 1 << "$ 994.00"
        << "$ 1.53"
        << "$ 1.35"
        << "$ 437.90" << QStringList{"$ 1.53", "$ 0.83", "$ 0.70", "$ 993.30"};
}

void TestSchedule::loans()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(int, rows);
    QFETCH(int, firstNumber);
    QFETCH(QString, start);
    QFETCH(QString, regular);
    QFETCH(QString, last);
    QFETCH(QString, interest);
    QFETCH(QStringList, first);

    const Fields texts(fields);
    const Schedule schedule = calc::schedule(kind, texts.views());
    QCOMPARE(schedule.refusal, ScheduleRefusal::None);
    QCOMPARE(int(schedule.payments.size()), rows);
    // Loan tables have payment rows only, with no year-end or rate rows.
    QVERIFY(schedule.years.empty() && schedule.rates.empty());
    QCOMPARE(dollars(schedule.start), start);
    QCOMPARE(dollars(schedule.regularPayment), regular);
    // The figure the result field shows is the table's own, to the cent.
    QCOMPARE(shownResult(kind, texts), kind == CalculatorKind::AmortizedLoan ? regular : start);

    const calc::LoanPayment &row = schedule.payments.front();
    QCOMPARE(row.number, firstNumber);
    QCOMPARE((QStringList{dollars(row.payment), dollars(row.interest), dollars(row.principal), dollars(row.balance)}),
             first);

    // Each row adds up, every payment but the last is the regular one, and the balance falls to 0.00 exactly.
    Cents balance = schedule.start;
    for (const calc::LoanPayment &payment : schedule.payments) {
        // The row's index is its distance from the vector's first element, so the numbers must run
        // on without a gap from firstNumber.
        QCOMPARE(payment.number, firstNumber + int(&payment - schedule.payments.data()));
        QCOMPARE(payment.interest + payment.principal, payment.payment);
        // Interest may be zero, but every payment repays some principal.
        QVERIFY(payment.interest >= 0 && payment.principal > 0);
        QCOMPARE(payment.balance, balance - payment.principal);
        balance = payment.balance;
        // The last payment is left out of the regular-payment check because it clears what is
        // left.
        if (&payment != &schedule.payments.back())
            QCOMPARE(payment.payment, schedule.regularPayment);
    }
    QCOMPARE(balance, 0);

    const calc::LoanTotals totals = calc::loanTotals(schedule);
    QCOMPARE(totals.principal, schedule.start);
    QCOMPARE(dollars(totals.lastPayment), last);
    QCOMPARE(dollars(totals.interest), interest);
    // What was paid in all is the principal plus the interest.
    QCOMPARE(totals.paid, totals.principal + totals.interest);
}

void TestSchedule::savings_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QStringList>("interest"); // each year's
    QTest::addColumn<QStringList>("balance");  // at each year's end (simple interest: principal and interest to date)

    using K = CalculatorKind;
    // 1,000 × 1.05 per year gives 1,050.00 and 1,102.50, then 1,157.625, shown as 1,157.63, so the
    // third year earns 55.13.
    QTest::newRow("compound, yearly") << K::CompoundInterest << QStringList{"1000", "5", "3", "1"}
                                      << QStringList{"1", "2", "3"} << QStringList{"$ 50.00", "$ 52.50", "$ 55.13"}
                                      << QStringList{"$ 1,050.00", "$ 1,102.50", "$ 1,157.63"};
    // The last half year earns 1,102.50 × (√1.05 − 1), which rounds to 27.23.
    QTest::newRow("compound, a fractional last year")
        << K::CompoundInterest << QStringList{"1000", "5", "2.5", "1"} << QStringList{"1", "2", "2.5"}
        << QStringList{"$ 50.00", "$ 52.50", "$ 27.23"} << QStringList{"$ 1,050.00", "$ 1,102.50", "$ 1,129.73"};
    // Three monthly compoundings: 1,000 × (1 + 0.05 / 12)³, which rounds to 1,012.55.
    QTest::newRow("compound, less than a year")
        << K::CompoundInterest << QStringList{"1000", "5", "0.25", "12"} << QStringList{"0.25"}
        << QStringList{"$ 12.55"} << QStringList{"$ 1,012.55"};
    QTest::newRow("simple") << K::SimpleInterest << QStringList{"1000", "5", "2"} << QStringList{"1", "2"}
                            << QStringList{"$ 50.00", "$ 50.00"} << QStringList{"$ 1,050.00", "$ 1,100.00"};
    // Each year's interest to date is rounded: the years share the cents so that they add up.
    QTest::newRow("simple, cents shared out")
        << K::SimpleInterest << QStringList{"100", "3.335", "3"} << QStringList{"1", "2", "3"}
        << QStringList{"$ 3.33", "$ 3.34", "$ 3.33"} << QStringList{"$ 103.33", "$ 106.67", "$ 110.00"};
    // 2,500 × 7.5 % × 0.5 = 93.75.
    QTest::newRow("simple, half a year") << K::SimpleInterest << QStringList{"2500", "7.5", "0.5"} << QStringList{"0.5"}
                                         << QStringList{"$ 93.75"} << QStringList{"$ 2,593.75"};
}

void TestSchedule::savings()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, years);
    QFETCH(QStringList, interest);
    QFETCH(QStringList, balance);

    const Fields texts(fields);
    const Schedule schedule = calc::schedule(kind, texts.views());
    QCOMPARE(schedule.refusal, ScheduleRefusal::None);
    QVERIFY(schedule.payments.empty() && schedule.rates.empty());
    QStringList shownYears, shownInterest, shownBalance;
    for (const calc::YearEnd &year : schedule.years) {
        // A year may be fractional, such as 2.5 or 0.25, so it is formatted as a count rather than
        // as a whole number.
        shownYears.append(
            QString::fromStdString(calc::formatCount(year.year, RegionalSettings::englishUnitedStates())));
        shownInterest.append(dollars(year.interest));
        shownBalance.append(dollars(year.balance));
    }
    QCOMPARE(shownYears, years);
    QCOMPARE(shownInterest, interest);
    QCOMPARE(shownBalance, balance);
    // The years' interest adds up to the result; the last row is the result itself (compound interest) or the
    // principal and the result (simple interest).
    const Cents earned = std::accumulate(schedule.years.begin(), schedule.years.end(), Cents(0),
                                         [](Cents sum, const calc::YearEnd &year) { return sum + year.interest; });
    QCOMPARE(schedule.years.back().balance, schedule.start + earned);
    // Compound interest shows the final balance; simple interest shows only the interest earned.
    QCOMPARE(shownResult(kind, texts),
             dollars(kind == CalculatorKind::CompoundInterest ? schedule.years.back().balance : earned));
}

void TestSchedule::rates_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("counts"); // "" for the continuous row
    QTest::addColumn<QStringList>("rates");
    // The index of the row that holds the typed count. It is also the row whose rate is the
    // result.
    QTest::addColumn<int>("entered"); // the row of the typed count

    // The counts always listed, in order. The empty last one is the continuous row.
    const QStringList common = {"1", "2", "4", "12", "52", "365", ""};
    // 12 is already among the common counts, so no row is added and the typed count is row 3.
    // Monthly gives (1 + 0.05 / 12)¹² − 1, shown as 5.1162 %.
    QTest::newRow("monthly, one of the common counts")
        << QStringList{"5", "12"} << common
        << QStringList{"5.0000 %", "5.0625 %", "5.0945 %", "5.1162 %", "5.1246 %", "5.1267 %", "5.1271 %"} << 3;
    // 3 is not a common count, so it gets a row of its own between 2 and 4, making 8 rows.
    QTest::newRow("a count of its own, in its place")
        << QStringList{"5", "3"} << QStringList{"1", "2", "3", "4", "12", "52", "365", ""}
        << QStringList{"5.0000 %", "5.0625 %", "5.0838 %", "5.0945 %", "5.1162 %", "5.1246 %", "5.1267 %", "5.1271 %"}
        << 2;
    // 8,760 sorts after 365 and before the continuous row, and the shown count uses the group
    // symbol.
    QTest::newRow("more often than daily")
        << QStringList{"12", "8760"} << QStringList{"1", "2", "4", "12", "52", "365", "8,760", ""}
        << QStringList{"12.0000 %", "12.3600 %", "12.5509 %", "12.6825 %",
                       "12.7341 %", "12.7475 %", "12.7496 %", "12.7497 %"}
        << 6;
    // Half a compounding a year gives (1 + 0.10 / 0.5)^0.5 − 1 = √1.2 − 1, shown as 9.5445 %, in
    // the first row. The continuous row is e^0.1 − 1, shown as 10.5171 %.
    QTest::newRow("less than once a year")
        << QStringList{"10", "0.5"} << QStringList{"0.5", "1", "2", "4", "12", "52", "365", ""}
        << QStringList{"9.5445 %",  "10.0000 %", "10.2500 %", "10.3813 %",
                       "10.4713 %", "10.5065 %", "10.5156 %", "10.5171 %"}
        << 0;
}

void TestSchedule::rates()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, rates);
    QFETCH(int, entered);

    const Fields texts(fields);
    const Schedule schedule = calc::schedule(CalculatorKind::EffectiveRate, texts.views());
    QCOMPARE(schedule.refusal, ScheduleRefusal::None);
    QStringList shownCounts, shownRates;
    // Each cell row holds the count in column 0 and the rate in column 1.
    for (const auto &row : calc::scheduleCells(schedule, RegionalSettings::englishUnitedStates(), Figures::Shown)) {
        shownCounts.append(QString::fromStdString(row.at(0)));
        shownRates.append(QString::fromStdString(row.at(1)));
    }
    QCOMPARE(shownCounts, counts);
    QCOMPARE(shownRates, rates);
    for (int row = 0; row < int(schedule.rates.size()); ++row) {
        // Exactly one row is flagged as the typed count.
        QCOMPARE(schedule.rates[size_t(row)].entered, row == entered);
        // Only the last row is the continuous one.
        QCOMPARE(schedule.rates[size_t(row)].continuous, row == int(schedule.rates.size()) - 1);
    }
    // The typed count's row is the result.
    QCOMPARE(shownRates.value(entered), shownResult(CalculatorKind::EffectiveRate, texts));
}

void TestSchedule::refusals_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<ScheduleRefusal>("refusal");

    using K = CalculatorKind;
    using R = ScheduleRefusal;
    // Adds one data row, keeping each refusal case to a single line.
    auto row = [](const char *name, K kind, QStringList fields, R refusal) {
        QTest::newRow(name) << kind << fields << refusal;
    };
    row("payments not whole", K::AmortizedLoan, {"200000", "6", "360.5"}, R::PaymentsNotWhole);
    // Zero, negative and over-1,200 counts get the same refusal as a fraction, so 1,200 is the
    // most payments a loan may have.
    row("no payments", K::AmortizedLoan, {"200000", "6", "0"}, R::PaymentsNotWhole);
    row("negative payments", K::AmortizedLoan, {"200000", "6", "-12"}, R::PaymentsNotWhole);
    row("more than 1,200 payments", K::AmortizedLoan, {"200000", "6", "1201"}, R::PaymentsNotWhole);
    row("a billion payments", K::AmortizedLoan, {"200000", "6", "1e9"}, R::PaymentsNotWhole);
    row("remaining, payments not whole", K::RemainingBalance, {"1199.10", "6", "1e300", "60"}, R::PaymentsNotWhole);
    // The payments made must be a whole number from 0 to the total; all of them made gives
    // NothingLeft instead.
    row("more made than there are", K::RemainingBalance, {"1199.10", "6", "360", "361"}, R::PaymentsMadeOutside);
    row("negative made", K::RemainingBalance, {"1199.10", "6", "360", "-1"}, R::PaymentsMadeOutside);
    row("made not whole", K::RemainingBalance, {"1199.10", "6", "360", "60.5"}, R::PaymentsMadeOutside);
    row("all made", K::RemainingBalance, {"1199.10", "6", "360", "360"}, R::NothingLeft);
    row("negative amount", K::AmortizedLoan, {"-200000", "6", "360"}, R::NegativeAmount);
    row("negative rate", K::AmortizedLoan, {"200000", "-6", "360"}, R::NegativeRate);
    row("negative payment", K::RemainingBalance, {"-1199.10", "6", "360", "60"}, R::NegativeAmount);
    row("negative principal", K::SimpleInterest, {"-100", "5", "2"}, R::NegativeAmount);
    row("negative compound rate", K::CompoundInterest, {"1000", "-5", "10", "12"}, R::NegativeRate);
    row("negative nominal rate", K::EffectiveRate, {"-5", "12"}, R::NegativeRate);
    row("nothing borrowed", K::AmortizedLoan, {"0", "6", "360"}, R::NothingToRepay);
    // 0.004 rounds to less than a cent, so there is nothing to repay.
    row("less than a cent borrowed", K::AmortizedLoan, {"0.004", "6", "360"}, R::NothingToRepay);
    row("no balance left", K::RemainingBalance, {"0", "6", "360", "60"}, R::NothingToRepay);
    row("no time", K::SimpleInterest, {"1000", "5", "0"}, R::YearsOutside);
    row("negative time", K::CompoundInterest, {"1000", "5", "-1", "12"}, R::YearsOutside);
    row("more than 1,000 years", K::CompoundInterest, {"1000", "2", "1000.5", "4"}, R::YearsOutside);
    row("a million years", K::SimpleInterest, {"1000", "5", "1e6"}, R::YearsOutside);
    row("no compoundings", K::CompoundInterest, {"1000", "5", "10", "0"}, R::CompoundingsNotPositive);
    row("negative compoundings", K::CompoundInterest, {"1000", "5", "10", "-12"}, R::CompoundingsNotPositive);
    row("no compoundings of a rate", K::EffectiveRate, {"5", "0"}, R::CompoundingsNotPositive);
    // A rate of 0 is refused as NoResult, not treated as an interest-free loan.
    row("rate 0 is 0/0", K::AmortizedLoan, {"200000", "0", "360"}, R::NoResult);
    row("a field too large for a double", K::SimpleInterest, {"1e400", "5", "2"}, R::NoResult);
    row("power overflows", K::EffectiveRate, {"1e300", "12"}, R::NoResult);
    // At 1,000 % a year the monthly interest matches or exceeds the payment, so the balance never
    // falls.
    row("payment rounds to the interest", K::AmortizedLoan, {"1", "1000", "1200"}, R::NeverRepaid);
    row("payment below the interest", K::RemainingBalance, {"1", "1000", "1200", "0"}, R::NeverRepaid);
    // Each of these expects TooLarge because a figure would pass ten trillion, as the row names
    // say.
    row("amount beyond ten trillion", K::AmortizedLoan, {"1e14", "6", "360"}, R::TooLarge);
    row("payment beyond ten trillion", K::RemainingBalance, {"1e14", "6", "360", "359"}, R::TooLarge);
    row("balance grows beyond ten trillion", K::CompoundInterest, {"1000", "50", "1000", "1"}, R::TooLarge);
    row("interest beyond ten trillion", K::SimpleInterest, {"1e12", "100", "20"}, R::TooLarge);
    // These two rate overflows are expected as TooLarge, while the power overflow above is
    // expected as NoResult.
    row("continuous rate overflows", K::EffectiveRate, {"80000", "1"}, R::TooLarge);
    row("daily compounding overflows", K::EffectiveRate, {"300000", "1"}, R::TooLarge);
}

void TestSchedule::refusals()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(ScheduleRefusal, refusal);

    const Fields texts(fields);
    const Schedule schedule = calc::schedule(kind, texts.views());
    QCOMPARE(schedule.refusal, refusal);
    // A refused table has no rows of any kind and no cells to show or copy.
    QCOMPARE(schedule.rowCount(), size_t(0));
    QVERIFY(calc::scheduleCells(schedule, RegionalSettings::englishUnitedStates(), Figures::Shown).empty());
}

void TestSchedule::loanYearsAddUp()
{
    // Payments 61 to 360: the loan's sixth year is whole again, and the thirtieth ends the loan.
    const Fields texts({"1199.10", "6", "360", "60"});
    // A remaining balance with 60 of 360 payments made, so its rows are payments 61 to 360.
    const Schedule schedule = calc::schedule(CalculatorKind::RemainingBalance, texts.views());
    const std::vector<calc::LoanYear> years = calc::loanYears(schedule);
    // Payments 61 to 360 are 300 payments, which make the 25 years from the sixth to the
    // thirtieth.
    QCOMPARE(int(years.size()), 25);
    QCOMPARE(years.front().year, 6);
    QCOMPARE(years.back().year, 30);
    // The sixth year holds 12 regular payments, none of them the last, so its interest and
    // principal add up to 12 × 1,199.10.
    QCOMPARE(years.front().interest + years.front().principal, 12 * schedule.regularPayment);
    // Row 11 is payment 72, the last of the sixth year.
    QCOMPARE(years.front().balance, schedule.payments[11].balance);
    QCOMPARE(years.back().balance, 0);
    Cents principal = 0, interest = 0;
    for (const calc::LoanYear &year : years) {
        principal += year.principal;
        interest += year.interest;
    }
    // Summing the years gives the same totals as summing the payments, with no cent lost between
    // years.
    QCOMPARE(principal, schedule.start);
    QCOMPARE(interest, calc::loanTotals(schedule).interest);
}

void TestSchedule::cells_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    // A tag that cells() turns into regional settings.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QStringList>("last"); // the last row's cells

    using K = CalculatorKind;
    const QStringList loan = {"200000", "6", "360"};
    // Payment 360 repays the 1,194.17 left, with interest of 1,194.17 × 0.005, which rounds to
    // 5.97.
    QTest::newRow("loan, shown") << K::AmortizedLoan << loan << QByteArray("en-US") << false
                                 << QStringList{"360", "$ 1,200.14", "$ 5.97", "$ 1,194.17", "$ 0.00"};
    // Plain cells drop the "$ " prefix and the group symbol.
    QTest::newRow("loan, plain") << K::AmortizedLoan << loan << QByteArray("en-US") << true
                                 << QStringList{"360", "1200.14", "5.97", "1194.17", "0.00"};
    QTest::newRow("loan, German, shown") << K::AmortizedLoan << loan << QByteArray("de-DE") << false
                                         << QStringList{"360", "$ 1.200,14", "$ 5,97", "$ 1.194,17", "$ 0,00"};
    QTest::newRow("loan, German, plain") << K::AmortizedLoan << loan << QByteArray("de-DE") << true
                                         << QStringList{"360", "1200,14", "5,97", "1194,17", "0,00"};
    // The shown payment number uses the group symbol too, as "1,200".
    QTest::newRow("thousands of payments numbered")
        << K::AmortizedLoan << QStringList{"200000", "6", "1200"} << QByteArray("en-US") << false
        << QStringList{"1,200", "$ 1,177.02", "$ 5.86", "$ 1,171.16", "$ 0.00"};
    QTest::newRow("savings, fractional year, German")
        << K::CompoundInterest << QStringList{"1000", "5", "2.5", "1"} << QByteArray("de-DE") << true
        << QStringList{"2,5", "27,23", "1129,73"};
    // The last row is the continuous one, so its count cell is empty. e^0.005 − 1 is about 0.5013
    // %, shown plainly without the percent sign or the leading zero.
    QTest::newRow("rates, plain, no leading zero") << K::EffectiveRate << QStringList{"0.5", "12"}
                                                   << QByteArray("no-leading-zero") << true << QStringList{"", ".5013"};
}

void TestSchedule::cells()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, settings);
    QFETCH(bool, plain);
    QFETCH(QStringList, last);

    // Every tag starts from US English, and only the tagged symbols are changed.
    RegionalSettings regional = RegionalSettings::englishUnitedStates();
    if (settings == "de-DE") {
        regional.decimalSymbol = ",";
        regional.groupSymbol = ".";
    } else if (settings == "no-leading-zero") {
        regional.leadingZero = false;
    }
    const Fields texts(fields);
    const Schedule schedule = calc::schedule(kind, texts.views());
    const auto cells = calc::scheduleCells(schedule, regional, plain ? Figures::Plain : Figures::Shown);
    // There is one cell row for every table row.
    QCOMPARE(cells.size(), schedule.rowCount());
    QCOMPARE(rowTexts(cells.back()), last);
}

QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
