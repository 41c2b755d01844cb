// The calculation rules on their own: the five formulas with their failures, the reading of a field and the
// formatting of a result under several regional settings.

#include "calculation.h"
#include "numbers.h"
#include "power.h"

#include <QtTest>
#include <charconv>
#include <cmath>
#include <limits>

using calc::CalculationOutcome;
using calc::CalculatorKind;
using calc::NegativeForm;
using calc::RegionalSettings;

// Checks the calculation library with Qt Test's data-driven slots: each X_data slot fills a table
// of rows, and Qt Test then runs slot X once per row, which fetches the columns, calls calculate,
// power, exponential, readNumber, fixedUnits or a format function, and compares. Doubles are
// compared through exactly(), their shortest round-trip text, so a sign of zero or a last bit
// counts. Each row picks its regional settings by a name that settingsNamed turns into one
// variation of the en-US settings. The macro on this line lets CalculatorKind be a table column
// and a QFETCH type.
Q_DECLARE_METATYPE(CalculatorKind)

namespace {

RegionalSettings settingsNamed(const QByteArray &name)
{
    // Every named variant starts from en-US and changes a single aspect, so a row tests that
    // aspect alone; the names double as short pictures of the negative forms.
    RegionalSettings s = RegionalSettings::englishUnitedStates();
    if (name == "de-DE") {
        s.decimalSymbol = ",";
        s.groupSymbol = ".";
    } else if (name == "fr-FR") {
        s.decimalSymbol = ",";
        // U+202F, the narrow no-break space, so the expected French texts must be built with
        // QString::fromUtf8.
        s.groupSymbol = "\u202F";
    } else if (name == "hi-IN") {
        // With a secondary group size of 2, only the first group next to the decimal point has
        // three digits: 1234567 becomes 12,34,567.
        s.secondaryGroupSize = 2;
    } else if (name == "no-leading-zero") {
        s.leadingZero = false;
    } else if (name == "no-grouping") {
        s.groupSymbol.clear();
    } else if (name == "one-group") {
        // A secondary size of 0 stops grouping after the first group, so 1234567 becomes 1234,567.
        s.secondaryGroupSize = 0;
    } else if (name == "(1.1)") {
        s.negativeForm = NegativeForm::Parentheses;
    } else if (name == "- 1.1") {
        s.negativeForm = NegativeForm::LeadingMinusBlank;
    } else if (name == "1.1-") {
        s.negativeForm = NegativeForm::TrailingMinus;
    } else if (name == "1.1 -") {
        s.negativeForm = NegativeForm::TrailingBlankMinus;
    } else {
        // An unknown name trips the assertion in debug builds; in release builds it falls through
        // to plain en-US.
        Q_ASSERT(name == "en-US");
    }
    return s;
}

// The shortest text that reads back as exactly this double, so that 0 and -0 or two neighbouring doubles differ.
QByteArray exactly(double value)
{
    char text[32];
    // Without a format argument std::to_chars writes the shortest text that reads back to the same
    // double; 32 characters hold any double in that form, NaN and infinity included.
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    // to_chars does not terminate the text, so its length comes from the returned end pointer.
    return QByteArray(text, static_cast<qsizetype>(written.ptr - text));
}

QByteArray exactly(std::optional<double> value)
{
    // readNumber reports a number too large for a double as an empty optional; readNumberTooLarge
    // compares against this fixed text.
    return value ? exactly(*value) : QByteArray("too large");
}

// The four field texts as UTF-8, kept alive for the views handed to calculate.
struct Fields {
    // Needs at least four entries in texts; toStdString gives UTF-8, which the library reads.
    explicit Fields(const QStringList &texts)
    {
        for (int i = 0; i < 4; ++i)
            utf8[size_t(i)] = texts[i].toStdString();
    }
    // The views point into utf8, so this object must stay alive while calculate uses them; the
    // tests keep it as a local for the whole call.
    calc::FieldTexts views() const { return {utf8[0], utf8[1], utf8[2], utf8[3]}; }
    std::array<std::string, 4> utf8;
};

const QByteArray onePlusHalfUlp = "1.00000000000000011102230246251565404236316680908203125";

} // namespace

// Slots ending in _data only build tables; QtTest pairs each with the slot of the same name
// without the suffix and runs that one per row.
class TestCalculation final : public QObject {
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void failures_data();
    void failures();
    void powers_data();
    void powers();
    void exponentials_data();
    void exponentials();
    void readNumber_data();
    void readNumber();
    void readNumberTooLarge_data();
    void readNumberTooLarge();
    // readNumberOfAMegabyte and fixedUnitsBeyond64Bits have no table and run once.
    void readNumberOfAMegabyte();
    void formatFixed_data();
    void formatFixed();
    void formatUnits_data();
    void formatUnits();
    void fixedUnitsBeyond64Bits();
    void formatCount_data();
    void formatCount();
};

void TestCalculation::results_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("expected");

    using K = CalculatorKind;
    // settings defaults to en-US; expected goes through fromUtf8 because some results hold
    // non-ASCII group symbols.
    auto row = [](const char *name, K kind, QStringList fields, const char *expected, const char *settings = "en-US") {
        QTest::newRow(name) << kind << fields << QByteArray(settings) << QString::fromUtf8(expected);
    };
    // The rows bear out principal times rate per cent times years: 1000 × 5 / 100 × 2 = 100.
    row("simple", K::SimpleInterest, {"1000", "5", "2", ""}, "$ 100.00");
    row("simple, fractional rate", K::SimpleInterest, {"2500", "7.5", "3", ""}, "$ 562.50");
    row("simple, negative principal", K::SimpleInterest, {"-100", "5", "2", ""}, "$ -10.00");
    // Empty fields read as 0, and 0 × 0 × 0 is no failure for simple interest, unlike the other
    // four kinds in failures_data.
    row("simple, all empty", K::SimpleInterest, {"", "", "", ""}, "$ 0.00");
    // 1000 × (1 + 0.05/12)^120 = 1647.0095…, rounded to cents and grouped.
    row("compound, monthly", K::CompoundInterest, {"1000", "5", "10", "12"}, "$ 1,647.01");
    row("compound, yearly", K::CompoundInterest, {"1000", "5", "10", "1"}, "$ 1,628.89");
    // (1 + 0.05/12)^12 − 1 = 0.051162, shown as per cent with four decimals.
    row("effective rate", K::EffectiveRate, {"5", "12", "", ""}, "5.1162 %");
    row("amortized loan", K::AmortizedLoan, {"200000", "6", "360", ""}, "$ 1,199.10");
    row("remaining balance", K::RemainingBalance, {"1199.10", "6", "360", "60"}, "$ 186,108.55");
    row("remaining balance, all paid", K::RemainingBalance, {"1199.10", "6", "360", "360"}, "$ 0.00");
    // Each field is read up to its first foreign character: "1,000" is 1, "12.5 %" is 12.5, "2
    // years" is 2, so 1 × 0.125 × 2 = 0.25.
    row("fields as typed", K::SimpleInterest, {"1,000", "12.5 %", "2 years", ""}, "$ 0.25");
    row("blanks inside a number", K::SimpleInterest, {"1 000", "5%", "2", ""}, "$ 100.00");
    // The fourth field would make the calculation fail if it were read, as the too-large rows
    // below show; simple interest uses only three fields.
    row("unused fields are not read", K::SimpleInterest, {"1000", "5", "2", "1e400"}, "$ 100.00");
    row("unused fields of effective rate", K::EffectiveRate, {"5", "12", "1e400", "abc"}, "5.1162 %");
    // 1e-200 × 1e-200 / 100 underflows to 0, which is still a finite result and is formatted as
    // 0.00.
    row("underflow to zero is no failure", K::SimpleInterest, {"1e-200", "1e-200", "1", ""}, "$ 0.00");
    row("negative rate", K::EffectiveRate, {"-5", "12", "", ""}, "-4.8870 %");
    // The number of years need not be whole: 1000 × 1.05^2.5 = 1129.73.
    row("fractional power", K::CompoundInterest, {"1000", "5", "2.5", "1"}, "$ 1,129.73");
    row("german", K::CompoundInterest, {"1000", "5", "10", "12"}, "$ 1.647,01", "de-DE");
    row("german rate", K::EffectiveRate, {"5", "12", "", ""}, "5,1162 %", "de-DE");
    // Fields are always read with a decimal point and stop at the comma: "1000,5" is 1000, so 1000
    // × 5 % × 1 = 50, written with the German decimal comma.
    row("decimal point whatever the settings", K::SimpleInterest, {"1000,5", "5", "1", ""}, "$ 50,00", "de-DE");
    row("negative form", K::SimpleInterest, {"-100", "5", "2", ""}, "$ (10.00)", "(1.1)");
    // Issue 18: with mingw-w64's pow these came out 8 and 1 cents short; the library's own power gives them exactly.
    row("compound, 1000 years quarterly", K::CompoundInterest, {"1000", "2", "1e3", "4"}, "$ 461,580,045,923.84");
    row("compound, 43 years monthly at 23 %", K::CompoundInterest, {"854974.56", "23", "43", "12"},
        "$ 15,363,213,379.93");
}

void TestCalculation::results()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, settings);
    QFETCH(QString, expected);

    const Fields texts(fields);
    const CalculationOutcome outcome = calc::calculate(kind, texts.views(), settingsNamed(settings));
    // Checked first so a failing row shows that it failed rather than a comparison with an error
    // text.
    QVERIFY(!outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.text()), expected);
}

void TestCalculation::failures_data()
{
    QTest::addColumn<CalculatorKind>("kind");
    QTest::addColumn<QStringList>("fields");

    using K = CalculatorKind;
    // Zero compoundings per year divide the rate by zero.
    QTest::newRow("compound, no compoundings") << K::CompoundInterest << QStringList{"1000", "5", "10", "0"};
    // (1 + 1e300/100/12)^12 goes beyond the largest double.
    QTest::newRow("effective rate overflows") << K::EffectiveRate << QStringList{"1e300", "12", "", ""};
    QTest::newRow("amortized, zero rate is 0/0") << K::AmortizedLoan << QStringList{"200000", "0", "360", ""};
    QTest::newRow("amortized, no payments") << K::AmortizedLoan << QStringList{"200000", "6", "0", ""};
    QTest::newRow("remaining, zero rate") << K::RemainingBalance << QStringList{"1199.10", "0", "360", "60"};
    // Empty fields read as 0, so the count that is divided by is zero in each of these four kinds.
    QTest::newRow("compound, all empty") << K::CompoundInterest << QStringList{"", "", "", ""};
    QTest::newRow("effective, all empty") << K::EffectiveRate << QStringList{"", "", "", ""};
    QTest::newRow("amortized, all empty") << K::AmortizedLoan << QStringList{"", "", "", ""};
    QTest::newRow("remaining, all empty") << K::RemainingBalance << QStringList{"", "", "", ""};
    // The division by zero comes first; the power that follows gives 1 and would hide it.
    QTest::newRow("failure in an early step") << K::CompoundInterest << QStringList{"1000", "5", "10", "abc"};
    // The base 1 + (−300)/100 is −2, and a power of 0.5 of a negative base has no real result.
    QTest::newRow("fractional power of a negative number")
        << K::CompoundInterest << QStringList{"1000", "-300", "0.5", "1"};
    // 1e308 × 1000 overflows before the per cent division can bring it back.
    QTest::newRow("product overflows") << K::SimpleInterest << QStringList{"1e308", "1000", "1", ""};

    // A number too large for a double fails every calculator that reads it.
    const QList<QPair<K, int>> used = {{K::SimpleInterest, 3},
                                       {K::CompoundInterest, 4},
                                       {K::EffectiveRate, 2},
                                       {K::AmortizedLoan, 3},
                                       {K::RemainingBalance, 4}};
    const QStringList ordinary = {"1000", "5", "10", "12"};
    // count is how many fields each kind reads; replacing each of them in turn with 1e400 makes
    // one row per field that must fail.
    for (const auto &[kind, count] : used) {
        for (int field = 0; field < count; ++field) {
            QStringList fields = ordinary;
            fields[field] = "1e400";
            // addRow formats the row name, so every generated row gets a distinct name.
            QTest::addRow("too large in field %d of kind %d", field + 1, int(kind)) << kind << fields;
        }
    }
}

void TestCalculation::failures()
{
    QFETCH(CalculatorKind, kind);
    QFETCH(QStringList, fields);

    const Fields texts(fields);
    const CalculationOutcome outcome = calc::calculate(kind, texts.views(), RegionalSettings::englishUnitedStates());
    // The message is built only when the outcome did not fail, showing the result that should have
    // been a failure.
    QVERIFY2(outcome.failed(), outcome.failed() ? "" : outcome.text().c_str());
}

// The library's power (calc/power.h): correctly rounded, with C's special cases. The exact values were taken from
// mpmath (tests/power/check_power.py checks hundreds of thousands more).
void TestCalculation::powers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Expected values are written as hexadecimal floating literals so each is exactly one double,
    // with no decimal rounding in between.
    QTest::newRow("monthly for 30 years") << 1 + 0.05 / 12 << 360.0 << 0x1.1def85d8e2f4dp+2;
    QTest::newRow("quarterly for 1000 years") << 1 + 0.02 / 4 << 4000.0 << 0x1.b83270dec80e5p+28;
    QTest::newRow("negative exponent") << 1.005 << -360.0 << 0x1.540dca5583ea9p-3;
    QTest::newRow("glibc's pow misrounds it") << 0x1.0283d28edf504p+0 << 0x1.5028p+13 << 0x1.a419f7f76b9e5p+151;
    QTest::newRow("fractional exponent") << 1.05 << 2.5 << 0x1.2135be863163dp+0;
    QTest::newRow("exact: 1.5^2") << 1.5 << 2.0 << 2.25;
    QTest::newRow("exact: 9^0.5") << 9.0 << 0.5 << 3.0;
    QTest::newRow("exact: 2.25^1.5") << 2.25 << 1.5 << 3.375;
    // 3^34 = 16677181699666569 lies between 2^53 and 2^54, where doubles are 2 apart; it is
    // halfway between …568 and …570, and the even significand picks …568.
    QTest::newRow("midpoint: 3^34 ties to even") << 3.0 << 34.0 << 16677181699666568.0;
    QTest::newRow("midpoint: (2^27 - 1)^2 ties to even") << 134217727.0 << 2.0 << 18014398241046528.0;
    QTest::newRow("2^1023") << 2.0 << 1023.0 << 0x1p1023;
    QTest::newRow("overflow") << 2.0 << 1024.0 << inf;
    QTest::newRow("overflow of a rate") << 1.05 << 15000.0 << inf;
    QTest::newRow("least subnormal") << 2.0 << -1074.0 << 0x1p-1074;
    // 2^-1075 is exactly half the least subnormal, a tie that goes to the even neighbour 0.
    QTest::newRow("2^-1075 ties to 0") << 2.0 << -1075.0 << 0.0;
    QTest::newRow("subnormal, rounded once") << 1.05 << -14900.0 << 0x0.00000024bbb5ep-1022;
    QTest::newRow("underflow to 0") << 1.05 << -16000.0 << 0.0;
    QTest::newRow("negative base, odd exponent") << -2.0 << 3.0 << -8.0;
    QTest::newRow("negative base, negative odd exponent") << -2.0 << -1.0 << -0.5;
    QTest::newRow("negative base, even exponent") << -1.5 << 2.0 << 2.25;
    QTest::newRow("negative base, fractional exponent") << -8.0 << 1.0 / 3 << nan;
    // The rows from here on are C's special cases: a zero exponent gives 1 even for 0 and NaN
    // bases, and 1 to any power is 1.
    QTest::newRow("x^0 = 1") << 0.0 << 0.0 << 1.0;
    QTest::newRow("NaN^0 = 1") << nan << 0.0 << 1.0;
    QTest::newRow("1^NaN = 1") << 1.0 << nan << 1.0;
    QTest::newRow("1^inf = 1") << 1.0 << inf << 1.0;
    QTest::newRow("NaN^1") << nan << 1.0 << nan;
    QTest::newRow("2^NaN") << 2.0 << nan << nan;
    QTest::newRow("0^-1 = inf") << 0.0 << -1.0 << inf;
    // A negative zero base keeps its sign only for odd integer exponents, which exactly() can tell
    // apart from +0 and +inf.
    QTest::newRow("-0^-1 = -inf") << -0.0 << -1.0 << -inf;
    QTest::newRow("-0^-2 = inf") << -0.0 << -2.0 << inf;
    QTest::newRow("-0^3 = -0") << -0.0 << 3.0 << -0.0;
    QTest::newRow("0^0.5 = 0") << 0.0 << 0.5 << 0.0;
    QTest::newRow("inf^-1 = 0") << inf << -1.0 << 0.0;
    QTest::newRow("-inf^3 = -inf") << -inf << 3.0 << -inf;
    QTest::newRow("-inf^-3 = -0") << -inf << -3.0 << -0.0;
    QTest::newRow("0.5^inf = 0") << 0.5 << inf << 0.0;
    QTest::newRow("0.5^-inf = inf") << 0.5 << -inf << inf;
    QTest::newRow("-1^inf = 1") << -1.0 << inf << 1.0;
    QTest::newRow("1.0000001^-inf = 0") << 1.0000001 << -inf << 0.0;
}

void TestCalculation::powers()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expected);

    const double result = calc::power(x, y);
    // NaN is checked with isnan, because to_chars may write its sign and a NaN result need not
    // carry a particular one.
    if (std::isnan(expected))
        QVERIFY2(std::isnan(result), exactly(result).constData());
    else
        QCOMPARE(exactly(result), exactly(expected));
}

// The library's exponential, for the continuously compounded rate: correctly rounded, like the powers. The exact
// values were taken from mpmath (tests/power/check_power.py checks many more).
void TestCalculation::exponentials_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("e") << 1.0 << 0x1.5bf0a8b145769p+1;
    QTest::newRow("5 % continuously") << 0.05 << 0x1.0d201a422a433p+0;
    QTest::newRow("7 % continuously") << 0.07 << 0x1.128fe56b2de6ap+0;
    QTest::newRow("1/e") << -1.0 << 0x1.78b56362cef38p-2;
    QTest::newRow("a tiny rate") << 1e-10 << 0x1.000000006df38p+0;
    // 2^-61 is far below half the spacing of doubles just above 1, so e^x rounds to exactly 1.
    QTest::newRow("below 2^-60: 1") << 0x1p-61 << 1.0;
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("e^100") << 100.0 << 0x1.3494a9b171bf5p+144;
    QTest::newRow("just below the overflow") << 709.782712893384 << 0x1.fffffffffff2ap+1023;
    QTest::newRow("overflow") << 709.79 << inf;
    QTest::newRow("infinity") << inf << inf;
    QTest::newRow("subnormal") << -708.5 << 0x0.e6cf6d08897acp-1022;
    QTest::newRow("deep subnormal") << -740.0 << 0x0.0000000000055p-1022;
    // This argument and the next differ only in their last digits and lie on either side of the
    // point where the result stops rounding to the least subnormal.
    QTest::newRow("least subnormal") << -745.1332191019411 << 0x0.0000000000001p-1022;
    QTest::newRow("underflow to 0") << -745.13321910194122 << 0.0;
    QTest::newRow("minus infinity") << -inf << 0.0;
}

void TestCalculation::exponentials()
{
    QFETCH(double, x);
    QFETCH(double, expected);

    // Comparing texts makes any difference in the last bit fail with both values shown.
    QCOMPARE(exactly(calc::exponential(x)), exactly(expected));
}

void TestCalculation::readNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << QByteArray("42") << 42.0;
    // Reading stops at the first character that cannot continue the number and keeps what came
    // before.
    QTest::newRow("comma stops") << QByteArray("1,000") << 1.0;
    QTest::newRow("per cent with blank") << QByteArray("12.5 %") << 12.5;
    QTest::newRow("per cent") << QByteArray("5%") << 5.0;
    QTest::newRow("blank between digits") << QByteArray("1 000") << 1000.0;
    // Blanks, tabs and line feeds are skipped anywhere, even between sign and digit or inside the
    // exponent: the text reads as −12.5e1 = −125.
    QTest::newRow("blanks, tabs and line feeds everywhere") << QByteArray(" \t\n- 1\t2 .\n5 e \t1 ") << -125.0;
    // A carriage return is not skipped, so reading stops before any digit and gives 0.
    QTest::newRow("carriage return is not ignored") << QByteArray("\r5") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    // Text that does not start a number gives 0, not a failure.
    QTest::newRow("dollar sign first") << QByteArray("$5") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("two signs") << QByteArray("--5") << 0.0;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    // The sign is kept on zero, which exactly() makes visible.
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("exponent") << QByteArray("1.5e3") << 1500.0;
    // D or d marks an exponent just as E does.
    QTest::newRow("exponent D") << QByteArray("25D-1") << 2.5;
    QTest::newRow("lower-case exponents") << QByteArray("2e2d") << 200.0;
    // An exponent marker with no digits after it is ignored and the mantissa stands.
    QTest::newRow("exponent without digits") << QByteArray("7e") << 7.0;
    QTest::newRow("exponent sign without digits") << QByteArray("7e+x") << 7.0;
    QTest::newRow("point and exponent") << QByteArray("1.e2") << 100.0;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << 0.0;
    // The length argument keeps the NUL inside the data; reading stops at it as at any other
    // foreign character.
    QTest::newRow("embedded NUL stops") << QByteArray("5\0"
                                                      "7",
                                                      3)
                                        << 5.0;
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe"
                                                 "5")
                                   << 0.0;
    // U+00A0 is not one of the skipped blanks, so it ends the number.
    QTest::newRow("non-breaking space stops") << QByteArray("1\u00a0000") << 1.0;
    // Typed numbers of up to 19 digits are read the quick way; these lie at its edges.
    QTest::newRow("2^53, the quick way") << QByteArray("9007199254740992") << 9007199254740992.0;
    // 2^53 + 1 is halfway between two doubles and ties to the even 2^53.
    QTest::newRow("2^53 + 1 rounds to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("more than 53 bits, rounded once") << QByteArray("1.0000002000000125") << 1.0000002000000125;
    QTest::newRow("19 decimals") << QByteArray("0.000000000000000001") << 1e-18;
    // Twenty digits are past the quick way; the expected value is the compiler's own reading of
    // the same literal.
    QTest::newRow("20 digits") << QByteArray("0.1234567890123456789") << 0.1234567890123456789;
    QTest::newRow("20 integer digits") << QByteArray("12345678901234567891") << 12345678901234567891.0;
    QTest::newRow("too small for a double") << QByteArray("1e-400") << 0.0;
    QTest::newRow("too small, negative") << QByteArray("-1e-400") << -0.0;
    QTest::newRow("smallest subnormal") << QByteArray("5e-324") << 5e-324;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << 1.7976931348623157e308;
    // A zero mantissa stays 0 however huge the exponent, instead of counting as too large.
    QTest::newRow("zero with a huge exponent") << QByteArray("0e99999999999999999999") << 0.0;
    QTest::newRow("huge negative exponent") << QByteArray("1e-99999999999999999999999") << 0.0;
    // 1000 zeros after the point put the 1 at 10^-1001, and e1001 brings it back to exactly 1, so
    // the leading zeros must be counted into the exponent.
    QTest::newRow("leading zeros and exponent") << QByteArray("0." + QByteArray(1000, '0') + "1e1001") << 1.0;
    // Exactly halfway between 1 and the next double: ties to even. Anything beyond it, however far, rounds up.
    QTest::newRow("halfway") << onePlusHalfUlp << 1.0;
    QTest::newRow("just above halfway") << onePlusHalfUlp + "1" << 1.0000000000000002;
    // A nonzero digit 5000 places further still decides the rounding, so digits past any fixed
    // length cannot be dropped.
    QTest::newRow("far above halfway") << onePlusHalfUlp + QByteArray(5000, '0') + "1" << 1.0000000000000002;
    QTest::newRow("hundreds of digits") << QByteArray(400, '3') + "e-400" << 0.3333333333333333;
    // &H introduces hexadecimal and &O octal, in either case, with blanks allowed as in decimals.
    QTest::newRow("hexadecimal") << QByteArray("&H1F") << 31.0;
    QTest::newRow("hexadecimal, lower case") << QByteArray("&hff") << 255.0;
    QTest::newRow("hexadecimal has no fixed width") << QByteArray("&HFFFF") << 65535.0;
    // 2^64 − 1 has more bits than a double holds and rounds up to 2^64 both here and in the
    // expected literal.
    QTest::newRow("hexadecimal, 64 bits") << QByteArray("&HFFFFFFFFFFFFFFFF") << 18446744073709551615.0;
    QTest::newRow("hexadecimal, rounded") << QByteArray("&H20000000000001"
                                                        "0000000001")
                                          << 0x1.0000000000001p+93;
    QTest::newRow("hexadecimal, blanks") << QByteArray("& H 1 F") << 31.0;
    QTest::newRow("hexadecimal, stops at a point") << QByteArray("&H1.5") << 1.0;
    QTest::newRow("hexadecimal, no digits") << QByteArray("&HG") << 0.0;
    // 1 followed by 255 hexadecimal zeros is 16^255 = 2^1020, still within range.
    QTest::newRow("hexadecimal, largest") << QByteArray("&H1" + QByteArray(255, '0')) << 0x1p1020;
    QTest::newRow("octal") << QByteArray("&O17") << 15.0;
    QTest::newRow("octal, lower case") << QByteArray("&o777") << 511.0;
    QTest::newRow("octal stops at 8") << QByteArray("&O78") << 7.0;
    // A sign is accepted only before a decimal number; before & it ends the reading at once.
    QTest::newRow("no sign before a prefix") << QByteArray("-&H10") << 0.0;
    QTest::newRow("unknown prefix") << QByteArray("&B101") << 0.0;
}

void TestCalculation::readNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    QCOMPARE(exactly(calc::readNumber(std::string_view(text.data(), size_t(text.size())))), exactly(expected));
}

void TestCalculation::readNumberTooLarge_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("1e400") << QByteArray("1e400");
    QTest::newRow("negative") << QByteArray("-1e400");
    QTest::newRow("just above the largest double") << QByteArray("1.8e308");
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999");
    QTest::newRow("many digits") << QByteArray(400, '9');
    QTest::newRow("exponent D") << QByteArray("1d309");
    // 1 followed by 256 hexadecimal zeros is 2^1024, just beyond the largest double.
    QTest::newRow("hexadecimal of 1025 bits") << QByteArray("&H1" + QByteArray(256, '0'));
    // 342 octal sevens are 1026 one bits, 2^1026 − 1.
    QTest::newRow("octal of 1026 bits") << QByteArray("&O" + QByteArray(342, '7'));
}

void TestCalculation::readNumberTooLarge()
{
    QFETCH(QByteArray, text);

    QCOMPARE(exactly(calc::readNumber(std::string_view(text.data(), size_t(text.size())))), QByteArray("too large"));
}

void TestCalculation::readNumberOfAMegabyte()
{
    // A field has no length limit: a pasted megabyte reads like any other text.
    const QByteArray digits(1 << 20, '7');
    // A megabyte of sevens is far beyond the largest double, so the result is empty.
    QVERIFY(!calc::readNumber(digits.toStdString()));
    QCOMPARE(exactly(calc::readNumber(("0." + digits).toStdString())), exactly(0.7777777777777778));
    // A megabyte of leading blanks is skipped before the digits.
    QCOMPARE(exactly(calc::readNumber((QByteArray(1 << 20, ' ') + "12").toStdString())), exactly(12.0));
    QCOMPARE(exactly(calc::readNumber(("3" + QByteArray(1 << 20, 'x')).toStdString())), exactly(3.0));
    // A megabyte of leading zeros after &H does not stop the digit that follows.
    QCOMPARE(exactly(calc::readNumber(("&H" + QByteArray(1 << 20, '0') + "A").toStdString())), exactly(10.0));
}

void TestCalculation::formatFixed_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *settings, double value, int decimals, const char *expected) {
        // %.17g in the row name shows the value closely enough to tell neighbouring test values
        // apart.
        QTest::addRow("%s: %.17g with %d", settings, value, decimals)
            << QByteArray(settings) << value << decimals << QString::fromUtf8(expected);
    };
    row("en-US", 1647.0095, 2, "1,647.01");
    row("en-US", 0.5, 2, "0.50");
    row("en-US", -10, 2, "-10.00");
    row("en-US", 0, 2, "0.00");
    row("en-US", 5.11618978817, 4, "5.1162");
    row("en-US", 999.5, 2, "999.50");
    // 999999.999 rounds to 1000000.00, which needs one more group than the unrounded value.
    row("en-US", 999999.999, 2, "1,000,000.00");
    row("en-US", 1234.4, 0, "1,234");
    row("en-US", 100, 2, "100.00");
    // The stored double for 1e23 is written in full, not as its shortest decimal text.
    row("en-US", 1e23, 2, "99,999,999,999,999,991,611,392.00");
    row("en-US", 1e-320, 2, "0.00");
    // The stored binary value is rounded: 2.675 is just below 2.675, 999.995 just above 999.995.
    row("en-US", 2.675, 2, "2.67");
    row("en-US", 999.995, 2, "1,000.00");
    row("en-US", 1.005, 2, "1.00");
    row("en-US", 0.005, 2, "0.01");
    // Exact ties round away from zero.
    row("en-US", 0.125, 2, "0.13");
    row("en-US", 0.375, 2, "0.38");
    row("en-US", -0.125, 2, "-0.13");
    row("en-US", 2.5, 0, "3");
    row("en-US", -2.5, 0, "-3");
    row("en-US", 99.5, 0, "100");
    row("en-US", 0.5, 0, "1");
    row("en-US", 1.0625, 3, "1.063");
    // A value that rounds to zero has no sign.
    row("en-US", -0.001, 2, "0.00");
    row("en-US", -0.0, 2, "0.00");
    // −0.004 rounds to 0.00, which is not wrapped in parentheses either.
    row("(1.1)", -0.004, 2, "0.00");
    row("de-DE", 1234567.891, 2, "1.234.567,89");
    row("de-DE", -0.5, 2, "-0,50");
    row("fr-FR", 1234567.891, 2, "1\u202f234\u202f567,89");
    row("fr-FR", 999.5, 4, "999,5000");
    row("hi-IN", 1234567.89, 2, "12,34,567.89");
    row("hi-IN", 123456, 0, "1,23,456");
    row("hi-IN", 12345, 0, "12,345");
    row("hi-IN", 1234, 0, "1,234");
    row("hi-IN", 123, 0, "123");
    row("one-group", 1234567, 0, "1234,567");
    row("no-grouping", 1234567.5, 2, "1234567.50");
    row("no-leading-zero", 0.5, 2, ".50");
    row("no-leading-zero", -0.5, 2, "-.50");
    // With no decimals there is no point, and the zero is written even though leading zeros are
    // off.
    row("no-leading-zero", 0.2, 0, "0");
    row("no-leading-zero", 1.5, 2, "1.50");
    row("(1.1)", -1.1, 1, "(1.1)");
    row("en-US", -1.1, 1, "-1.1");
    row("- 1.1", -1.1, 1, "- 1.1");
    row("1.1-", -1.1, 1, "1.1-");
    row("1.1 -", -1.1, 1, "1.1 -");
    row("1.1 -", 1.1, 1, "1.1");
    // A negative number of decimals gives the same text as 0 decimals.
    row("en-US", 7, -3, "7");
    // A huge number of decimals is capped at calc::maxDecimals: "0.5" followed by maxDecimals − 1
    // zeros is exactly maxDecimals digits after the point.
    row("en-US", 0.5, std::numeric_limits<int>::max(), ("0.5" + std::string(calc::maxDecimals - 1, '0')).c_str());
    // Values that are not finite give an empty text.
    row("en-US", std::numeric_limits<double>::infinity(), 2, "");
    row("en-US", std::numeric_limits<double>::quiet_NaN(), 2, "");
}

void TestCalculation::formatFixed()
{
    QFETCH(QByteArray, settings);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(calc::formatFixed(value, decimals, settingsNamed(settings))), expected);
    // Counted in units of the last place, the value is rounded the same way and written the same, exactly.
    if (std::isfinite(value) && decimals >= 0 && decimals <= calc::maxUnitDecimals && std::fabs(value) < 1e15) {
        const std::optional<std::int64_t> units = calc::fixedUnits(value, decimals);
        QVERIFY(units);
        QCOMPARE(QString::fromStdString(calc::formatUnits(*units, decimals, settingsNamed(settings))), expected);
    }
}

// Whole units written exactly, whatever a double would make of them, and rounded values too large for 64 bits.
void TestCalculation::formatUnits_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("5 cents") << QByteArray("en-US") << qint64(5) << 2 << "0.05";
    QTest::newRow("5 cents, no leading zero") << QByteArray("no-leading-zero") << qint64(5) << 2 << ".05";
    QTest::newRow("no cents") << QByteArray("en-US") << qint64(0) << 2 << "0.00";
    // 9007199254740993 is not a double, so only integer formatting can write these cents exactly.
    QTest::newRow("beyond a double's exact integers")
        << QByteArray("en-US") << qint64(9007199254740993) << 2 << "90,071,992,547,409.93";
    QTest::newRow("the largest") << QByteArray("de-DE") << std::numeric_limits<qint64>::max() << 2
                                 << "92.233.720.368.547.758,07";
    // The smallest 64-bit value has no positive counterpart, yet its magnitude is written in full.
    QTest::newRow("the smallest") << QByteArray("(1.1)") << std::numeric_limits<qint64>::min() << 4
                                  << "(922,337,203,685,477.5808)";
    QTest::newRow("eighteen decimals") << QByteArray("en-US") << qint64(-7) << 18 << "-0.000000000000000007";
    QTest::newRow("no decimals, grouped") << QByteArray("hi-IN") << qint64(1200000) << 0 << "12,00,000";
}

void TestCalculation::formatUnits()
{
    QFETCH(QByteArray, settings);
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(calc::formatUnits(units, decimals, settingsNamed(settings))), expected);
}

void TestCalculation::fixedUnitsBeyond64Bits()
{
    // More digits than 64 bits hold give nothing, not a wrong number; 18 digits still fit.
    QVERIFY(!calc::fixedUnits(1e17, 2));
    QCOMPARE(calc::fixedUnits(1e15, 2), std::optional<std::int64_t>(100'000'000'000'000'000));
    QVERIFY(!calc::fixedUnits(std::numeric_limits<double>::infinity(), 2));
    // Units are integers, so −0.004 rounded to cents is plain 0 with no sign.
    QCOMPARE(calc::fixedUnits(-0.004, 2), std::optional<std::int64_t>(0));
    // An exact tie rounds away from zero here as in formatFixed.
    QCOMPARE(calc::fixedUnits(-2.5, 0), std::optional<std::int64_t>(-3));
}

void TestCalculation::formatCount_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << QByteArray("en-US") << 12.0 << "12";
    QTest::newRow("fraction") << QByteArray("de-DE") << 2.5 << "2,5";
    QTest::newRow("shortest digits of 0.1") << QByteArray("en-US") << 0.1 << "0.1";
    QTest::newRow("grouped") << QByteArray("en-US") << 8760.0 << "8,760";
    // Large values are written in full digits, never with an exponent.
    QTest::newRow("no exponent") << QByteArray("no-grouping") << 1e21 << "1000000000000000000000";
    QTest::newRow("no leading zero") << QByteArray("no-leading-zero") << 0.25 << ".25";
    // As with formatFixed, a value that is not finite gives an empty text.
    QTest::newRow("not finite") << QByteArray("en-US") << std::numeric_limits<double>::infinity() << "";
}

void TestCalculation::formatCount()
{
    QFETCH(QByteArray, settings);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(calc::formatCount(value, settingsNamed(settings))), expected);
}

// Runs the tests without creating an application object; the moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
