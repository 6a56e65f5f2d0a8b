// Conversions in words: reading a phrase against the catalogue and converting it, the work
// of one Enter in the quick-conversion field or one quantara-cli "5 mi to km" past start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "catalog.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {

// The goal is under 5 µs per phrase, the reading and the conversion together.
void BM_ResolveAndConvert(benchmark::State& state, const char* phrase) {
    TSession program;
    const TUnitWords words(*Categories, BuiltinSpellings());
    std::string result;
    for (auto _ : state) {
        const TPhraseResult r = words.Resolve(phrase, ".");
        ConvertOne(r.choice.cat, r.value, r.choice.from - 1, r.choice.to - 1, result);
        benchmark::DoNotOptimize(result.data());
    }
    if (result.empty()) state.SkipWithError("the phrase did not convert");
}
BENCHMARK_CAPTURE(BM_ResolveAndConvert, symbols, "5 mi to km")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, preference, "100 °F in °C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, connector_as_unit, "5 in in cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, put_together, "60 miles per hour to km/h")->Unit(benchmark::kMicrosecond);

// The words of the whole catalogue, built once per Enter in the window and once per command.
void BM_BuildUnitWords(benchmark::State& state) {
    TSession program;
    for (auto _ : state) {
        const TUnitWords words(*Categories, BuiltinSpellings());
        benchmark::DoNotOptimize(&words);
    }
}
BENCHMARK(BM_BuildUnitWords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
