// How long one click on the result field spends in the calculation library, next to the floor of what any such
// calculation must do: one std::pow and one std::to_chars. Prints each case's time as a ratio to the floor.

#include "calculation.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <string>

namespace {

using calc::CalculatorKind;

const calc::RegionalSettings settings = calc::RegionalSettings::englishUnitedStates();

void floorPowAndToChars(benchmark::State &state)
{
    double base = 1.005;
    double exponent = -300;
    char text[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(exponent);
        const double value = std::pow(base, exponent) * 1199.10;
        const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 2);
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

// Keeps each benchmark's time per iteration, to print the ratios to the floor at the end.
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
        const double floor = m_times["floor/pow+to_chars"];
        std::cout << "\nTime per calculation as a ratio to the floor (std::pow + std::to_chars):\n";
        for (const auto &[name, time] : m_times)
            std::cout << "  " << name << ": " << time / floor << "\n";
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("floor/pow+to_chars", floorPowAndToChars);
    benchmark::RegisterBenchmark("calculate/SimpleInterest", calculateKind, CalculatorKind::SimpleInterest,
                                 calc::FieldTexts{"1000", "5", "2", ""});
    benchmark::RegisterBenchmark("calculate/CompoundInterest", calculateKind, CalculatorKind::CompoundInterest,
                                 calc::FieldTexts{"1000", "5", "10", "12"});
    benchmark::RegisterBenchmark("calculate/EffectiveRate", calculateKind, CalculatorKind::EffectiveRate,
                                 calc::FieldTexts{"5", "12", "", ""});
    benchmark::RegisterBenchmark("calculate/AmortizedLoan", calculateKind, CalculatorKind::AmortizedLoan,
                                 calc::FieldTexts{"200000", "6", "360", ""});
    benchmark::RegisterBenchmark("calculate/RemainingBalance", calculateKind, CalculatorKind::RemainingBalance,
                                 calc::FieldTexts{"1199.10", "6", "360", "60"});
    benchmark::RegisterBenchmark("calculate/SimpleInterest, 1 MB field", calculateMegabyteField);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
