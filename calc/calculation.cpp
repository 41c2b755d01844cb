#include "calculation.h"

#include "numbers.h"
#include "power.h"

#include <cmath>

namespace calc {

namespace {

// Runs a formula one double operation at a time: each step's result passes through here, and the first that is
// not finite (an infinity from an overflow or a division by zero, a NaN from 0/0 or a fractional power of a
// negative number) marks the calculation failed, whatever the later steps make of it.
class Steps final {
public:
    explicit Steps(const FieldTexts &fields) : m_fields(fields) {}

    double operator()(double result)
    {
        m_failed = m_failed || !std::isfinite(result);
        return result;
    }
    // The number in field 1 to 4; a number too large for a double fails the calculation.
    double field(int number)
    {
        const std::optional<double> value = readNumber(m_fields[static_cast<std::size_t>(number - 1)]);
        m_failed = m_failed || !value;
        return value.value_or(0.0);
    }

    std::optional<double> value(double result) const { return m_failed ? std::nullopt : std::optional<double>(result); }

private:
    const FieldTexts &m_fields;
    bool m_failed = false;
};

} // namespace

double monthlyRate(double ratePercent)
{
    // A finite rate gives a finite monthly rate: neither step can fail on its own.
    return (ratePercent / 100) / 12;
}

std::optional<double> amortizedPayment(double borrowed, double ratePercent, double payments)
{
    const FieldTexts none{};
    Steps step(none);
    const double i = step(monthlyRate(ratePercent));
    const double a = step(borrowed * i);
    const double p = step(power(step(1 + i), -payments));
    const double d = step(1 - p);
    const double payment = step(a / d);
    return step.value(payment);
}

std::optional<double> calculateValue(CalculatorKind kind, const FieldTexts &fields)
{
    Steps step(fields);
    switch (kind) {
    case CalculatorKind::SimpleInterest: {
        const double principal = step.field(1), ratePercent = step.field(2), years = step.field(3);
        const double r = step(ratePercent / 100);
        const double interest = step(step(principal * r) * years);
        return step.value(interest);
    }
    case CalculatorKind::CompoundInterest: {
        const double principal = step.field(1), ratePercent = step.field(2), years = step.field(3),
                     perYear = step.field(4);
        const double r = step(ratePercent / 100);
        const double n = step(years * perYear);
        const double i = step(r / perYear);
        const double f = step(power(step(1 + i), n));
        const double balance = step(principal * f);
        return step.value(balance);
    }
    case CalculatorKind::EffectiveRate: {
        const double ratePercent = step.field(1), compoundings = step.field(2);
        const double r = step(ratePercent / 100);
        const double i = step(r / compoundings);
        const double f = step(power(step(1 + i), compoundings));
        const double rate = step(step(f - 1) * 100);
        return step.value(rate);
    }
    case CalculatorKind::AmortizedLoan: {
        const double borrowed = step.field(1), ratePercent = step.field(2), payments = step.field(3);
        // A field too large for a double fails the calculation before any step.
        if (!step.value(0.0))
            return std::nullopt;
        return amortizedPayment(borrowed, ratePercent, payments);
    }
    case CalculatorKind::RemainingBalance: {
        const double monthly = step.field(1), ratePercent = step.field(2), payments = step.field(3),
                     made = step.field(4);
        const double i = step(monthlyRate(ratePercent));
        const double e = step(made - payments);
        const double p = step(power(step(1 + i), e));
        const double d = step(1 - p);
        const double q = step(d / i);
        const double balance = step(monthly * q);
        return step.value(balance);
    }
    }
    return std::nullopt;
}

CalculationOutcome calculate(CalculatorKind kind, const FieldTexts &fields, const RegionalSettings &settings)
{
    const std::optional<double> value = calculateValue(kind, fields);
    if (!value)
        return CalculationOutcome::failure();
    if (kind == CalculatorKind::EffectiveRate)
        return CalculationOutcome::result(formatFixed(*value, 4, settings, "", " %"));
    return CalculationOutcome::result(formatFixed(*value, 2, settings, "$ ", ""));
}

} // namespace calc
