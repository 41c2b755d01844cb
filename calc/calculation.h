#pragma once

// The five calculations of the application, as a unit without a user interface. The main window hands it the
// selected calculator and the texts of its four fields and shows what comes back; nothing here knows of windows,
// keeps state between calls or reads the system's settings.

#include "regionalsettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The calculators, in the order of the main window's menu.
enum class CalculatorKind {
    SimpleInterest,
    CompoundInterest,
    EffectiveRate,
    AmortizedLoan,
    RemainingBalance,
};

// What a calculation gives: the text for the result field, or a failure that carries no text.
class CalculationOutcome final {
public:
    static CalculationOutcome result(std::string text) { return CalculationOutcome(std::move(text)); }
    static CalculationOutcome failure() { return {}; }

    bool failed() const { return !m_text.has_value(); }
    // The result text; only to be asked of an outcome that did not fail.
    const std::string &text() const { return *m_text; }

    friend bool operator==(const CalculationOutcome &, const CalculationOutcome &) = default;

private:
    CalculationOutcome() = default;
    explicit CalculationOutcome(std::string &&text) : m_text(std::move(text)) {}
    std::optional<std::string> m_text;
};

// Field 1 to field 4, as typed. A calculator reads only the fields it uses; the others may hold anything.
using FieldTexts = std::array<std::string_view, 4>;

// Reads the fields the calculator uses (readNumber), runs its formula one double operation at a time and gives
// the result as an amount ("$ " and the value with 2 decimals) or, for EffectiveRate, a rate (the value with 4
// decimals and " %"), formatted by the given settings. It fails when a field holds a number too large for a double
// or when any step of the formula gives a value that is not finite (a division by zero, 0/0, a negative number
// raised to a fractional power, an overflow), even if a later step would hide it. Underflow to zero is no failure.
CalculationOutcome calculate(CalculatorKind kind, const FieldTexts &fields, const RegionalSettings &settings);

// The monthly rate of the loan calculators for a yearly rate typed in per cent: (ratePercent / 100) / 12, two
// double operations in that order.
double monthlyRate(double ratePercent);

// The Amortized Loan formula on numbers rather than field texts, the same steps in the same order as calculate
// takes them: the monthly payment of the amount borrowed at the yearly rate (in per cent) over that many payments;
// nothing where a step is not finite.
std::optional<double> amortizedPayment(double borrowed, double ratePercent, double payments);

// The value that calculate formats, the same double, or nothing where calculate fails. What is shown to the cent (or,
// for a rate, to four decimals) is this value rounded as formatFixed rounds it (fixedUnits, numbers.h).
std::optional<double> calculateValue(CalculatorKind kind, const FieldTexts &fields);

} // namespace calc
