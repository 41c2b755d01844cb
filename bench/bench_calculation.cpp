// How long one click on the result field spends in the calculation library, next to the floor of what any such
// calculation must do: one std::pow and one std::to_chars on the same numbers. Prints each calculator's time as a
// ratio to its floor. Also what the library's own correctly rounded power (calc::power) costs next to the C
// library's pow, on the same powers; and the tables behind the results (calc/schedule.h): the longest loan's 1,200
// payments, its cells as the window shows them, a thousand years of savings and the effective rates with the
// continuous one; and paying more (calc/whatif.h): that loan with an extra each month, the least extra that pays it
// off within 50 years, and the thousand years of savings with a monthly deposit.
// Run: build/bench/bench_calculation (add --benchmark_repetitions=9 on a busy machine).

#include "calculation.h"
#include "power.h"
#include "schedule.h"
#include "whatif.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <string>

namespace {

using calc::CalculatorKind;

const calc::RegionalSettings settings = calc::RegionalSettings::englishUnitedStates();

// What any calculation must do at the least: its power and the writing of its result with to_chars, on the same
// numbers as the calculator it stands beside.
void floorPowAndToChars(benchmark::State &state, double base, double exponent, double factor, int decimals)
{
    char text[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(exponent);
        benchmark::DoNotOptimize(factor);
        const double value = std::pow(base, exponent) * factor;
        const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
        benchmark::DoNotOptimize(written.ptr);
        benchmark::ClobberMemory();
    }
}

void calculateKind(benchmark::State &state, CalculatorKind kind, calc::FieldTexts fields)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields);
        calc::CalculationOutcome outcome = calc::calculate(kind, fields, settings);
        benchmark::DoNotOptimize(outcome);
    }
}

void calculateMegabyteField(benchmark::State &state)
{
    const std::string pasted = "0." + std::string(1 << 20, '7');
    for (auto _ : state) {
        calc::CalculationOutcome outcome =
            calc::calculate(CalculatorKind::SimpleInterest, {pasted, "5", "2", ""}, settings);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(pasted.size()));
}

// One power after another on the loan formulas' powers, by the library's power or the C library's pow.
template <double (*Power)(double, double)> void powers(benchmark::State &state, double base, double exponent)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(exponent);
        const double value = Power(base, exponent);
        benchmark::DoNotOptimize(value);
    }
}

// The table behind a result, computed; with its cells written as the window shows them, when asked.
void schedule(benchmark::State &state, CalculatorKind kind, calc::FieldTexts fields, bool cells)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fields);
        const calc::Schedule table = calc::schedule(kind, fields);
        rows = table.rowCount();
        if (cells) {
            const auto written = calc::scheduleCells(table, settings, calc::Figures::Shown);
            benchmark::DoNotOptimize(written.data());
        }
        benchmark::DoNotOptimize(table.payments.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

double libraryPower(double x, double y)
{
    return calc::power(x, y);
}
double cLibraryPow(double x, double y)
{
    return std::pow(x, y);
}

// Keeps each benchmark's time per iteration, to print each calculator's time as a ratio to its floor at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::cout << "\nTime of one calculation with formatting, as a ratio to its floor (std::pow + std::to_chars):\n";
        for (const auto &[name, time] : m_times) {
            const auto slash = name.find('/');
            const auto floor = m_times.find("floor" + name.substr(slash));
            if (name.starts_with("calculate/") && floor != m_times.end())
                std::cout << "  " << name.substr(slash + 1) << ": " << time / floor->second << "\n";
        }
        std::cout << "\nTime of calc::power as a ratio to std::pow's on the same power:\n";
        for (const auto &[name, time] : m_times) {
            const auto slash = name.find('/');
            const auto pow = m_times.find("std::pow" + name.substr(slash));
            if (name.starts_with("calc::power/") && pow != m_times.end())
                std::cout << "  " << name.substr(slash + 1) << ": " << time << " ns against " << pow->second << " ns, "
                          << time / pow->second << "\n";
        }
    }

private:
    std::map<std::string, double> m_times;
};

// What a key typed into a what-if entry asks of the library: the table with the entries, or the least extra each
// month that pays the loan off within the years entered.
void whatIf(benchmark::State &state, CalculatorKind kind, calc::FieldTexts fields, calc::WhatIfTexts entries,
            bool payoff, std::vector<calc::RateChangeTexts> changes)
{
    const calc::Schedule agreed = calc::schedule(kind, fields);
    for (auto _ : state) {
        if (payoff) {
            const calc::Payoff answer = calc::payoffWithin(agreed, entries, changes);
            benchmark::DoNotOptimize(answer.eachMonth);
        } else {
            const calc::WhatIf table = calc::whatIf(agreed, entries, changes);
            benchmark::DoNotOptimize(table.schedule.payments.data());
            benchmark::DoNotOptimize(table.schedule.years.data());
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char **argv)
{
    struct Case {
        const char *name;
        CalculatorKind kind;
        calc::FieldTexts fields;
        double base, exponent, factor;
        int decimals;
    };
    // Simple interest has no power; its floor is a power of 1.
    const Case cases[] = {
        {"SimpleInterest", CalculatorKind::SimpleInterest, {"1000", "5", "2", ""}, 1.05, 1, 100, 2},
        {"CompoundInterest", CalculatorKind::CompoundInterest, {"1000", "5", "10", "12"}, 1 + 0.05 / 12, 120, 1000, 2},
        {"EffectiveRate", CalculatorKind::EffectiveRate, {"5", "12", "", ""}, 1 + 0.05 / 12, 12, 100, 4},
        {"AmortizedLoan", CalculatorKind::AmortizedLoan, {"200000", "6", "360", ""}, 1.005, -360, 1000, 2},
        {"RemainingBalance", CalculatorKind::RemainingBalance, {"1199.10", "6", "360", "60"}, 1.005, -300, 1199.1, 2},
    };
    for (const Case &c : cases) {
        benchmark::RegisterBenchmark((std::string("floor/") + c.name).c_str(), floorPowAndToChars, c.base, c.exponent,
                                     c.factor, c.decimals);
        benchmark::RegisterBenchmark((std::string("calculate/") + c.name).c_str(), calculateKind, c.kind, c.fields);
    }
    benchmark::RegisterBenchmark("calculate/SimpleInterest, 1 MB field", calculateMegabyteField);
    // The powers the calculators above take, and a long one of the (1000 years, quarterly).
    const struct {
        const char *name;
        double base, exponent;
    } powerCases[] = {
        {"monthly, 120", 1 + 0.05 / 12, 120}, {"monthly, 12", 1 + 0.05 / 12, 12},      {"monthly, -360", 1.005, -360},
        {"monthly, -300", 1.005, -300},       {"quarterly, 4000", 1 + 0.02 / 4, 4000}, {"fractional, 2.5", 1.05, 2.5},
    };
    for (const auto &c : powerCases) {
        benchmark::RegisterBenchmark((std::string("calc::power/") + c.name).c_str(), powers<libraryPower>, c.base,
                                     c.exponent);
        benchmark::RegisterBenchmark((std::string("std::pow/") + c.name).c_str(), powers<cLibraryPow>, c.base,
                                     c.exponent);
    }

    // The longest loan a table lists, and the others at their most rows.
    benchmark::RegisterBenchmark("schedule/AmortizedLoan, 1,200 payments", schedule, CalculatorKind::AmortizedLoan,
                                 calc::FieldTexts{"200000", "6", "1200", ""}, false);
    benchmark::RegisterBenchmark("schedule/AmortizedLoan, 1,200 payments with its cells", schedule,
                                 CalculatorKind::AmortizedLoan, calc::FieldTexts{"200000", "6", "1200", ""}, true);
    benchmark::RegisterBenchmark("schedule/RemainingBalance, 1,140 payments", schedule,
                                 CalculatorKind::RemainingBalance, calc::FieldTexts{"1002.52", "6", "1200", "60"},
                                 false);
    benchmark::RegisterBenchmark("schedule/CompoundInterest, 1,000 years", schedule, CalculatorKind::CompoundInterest,
                                 calc::FieldTexts{"1000", "2", "1000", "4"}, false);
    benchmark::RegisterBenchmark("schedule/EffectiveRate, 8 rates", schedule, CalculatorKind::EffectiveRate,
                                 calc::FieldTexts{"5", "8760", "", ""}, false);

    // Paying more: the longest loan with 200 each month (paid off with payment 585), the least extra that pays it off
    // within 50 years, and a thousand years of savings with 100 deposited each month.
    const calc::FieldTexts longest{"200000", "6", "1200", ""};
    benchmark::RegisterBenchmark("whatIf/AmortizedLoan, 1,200 payments, 200 each month", whatIf,
                                 CalculatorKind::AmortizedLoan, longest, calc::WhatIfTexts{"200", "", "", "", "", ""},
                                 false, std::vector<calc::RateChangeTexts>());
    benchmark::RegisterBenchmark("payoffWithin/AmortizedLoan, 1,200 payments, within 50 years", whatIf,
                                 CalculatorKind::AmortizedLoan, longest, calc::WhatIfTexts{"", "", "", "", "", "50"},
                                 true, std::vector<calc::RateChangeTexts>());
    // The same loan whose rate changes five times, with 200 each month, and the least extra within 50 years.
    const std::vector<calc::RateChangeTexts> five{
        {"61", "7.5", ""}, {"121", "8", ""}, {"181", "8.5", ""}, {"241", "9", ""}, {"301", "9.5", ""}};
    benchmark::RegisterBenchmark("whatIf/AmortizedLoan, 1,200 payments, five rate changes, 200 each month", whatIf,
                                 CalculatorKind::AmortizedLoan, longest, calc::WhatIfTexts{"200", "", "", "", "", ""},
                                 false, five);
    benchmark::RegisterBenchmark("payoffWithin/AmortizedLoan, 1,200 payments, five rate changes, within 50 years",
                                 whatIf, CalculatorKind::AmortizedLoan, longest,
                                 calc::WhatIfTexts{"200", "", "", "", "", "50"}, true, five);
    benchmark::RegisterBenchmark("whatIf/CompoundInterest, 1,000 years, 100 each month", whatIf,
                                 CalculatorKind::CompoundInterest, calc::FieldTexts{"1000", "2", "1000", "4"},
                                 calc::WhatIfTexts{"", "", "", "", "100", ""}, false,
                                 std::vector<calc::RateChangeTexts>());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
