/*
 * Times the number routines one fixed call at a time: evaluating an input expression, formatting a
 * value in each view, writing a factor as text and writing a value as a fraction.
 */
#include <benchmark/benchmark.h>

#include "numbers.h"
#include "parser.h"

namespace {

// Evaluation and formatting timed together; BM_Evaluate times the same expression alone, so the
// difference is the formatting.
void BM_EvaluateAndFormat(benchmark::State& state) {
    for (auto _ : state) {
        Extended v = 0;
        const bool ok = EvaluateExpression("1609.344*2^3", v);
        std::string text = FormatValue(v, 1, 4, NumberSeparators);
        // Both results go to DoNotOptimize so that neither call can be dropped as unused.
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EvaluateAndFormat);

void BM_Evaluate(benchmark::State& state) {
    for (auto _ : state) {
        Extended v = 0;
        benchmark::DoNotOptimize(EvaluateExpression("1609.344*2^3", v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Evaluate);

void BM_FormatValue(benchmark::State& state) {
    const int viewType = static_cast<int>(state.range(0));
    const Extended v = 12874.752L;
    for (auto _ : state) {
        std::string text = FormatValue(v, viewType, 4, NumberSeparators);
        benchmark::DoNotOptimize(text);
    }
}
// DenseRange times the same value once for each view argument 1, 2, 3 and 4, labelled "view" in
// the report.
BENCHMARK(BM_FormatValue)->DenseRange(1, 4)->ArgName("view");

void BM_FactorToText(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = FactorToText(0.3048L, ".");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FactorToText);

void BM_FractionText(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = FractionText(true, 1.75L);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FractionText);

} // namespace

BENCHMARK_MAIN();
