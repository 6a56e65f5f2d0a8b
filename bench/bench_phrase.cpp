// Conversions in words: reading a phrase against the catalogue and converting it, the work
// of one Enter in the quick-conversion field or one quantara-cli "5 mi to km" past start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "catalog.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {

// The goal is at most 2 µs median per phrase, the reading and the answer together.
void BM_ResolveAndConvert(benchmark::State& state, const char* phrase) {
    TSession program;
    const TUnitWords words(*Categories, BuiltinSpellings());
    std::string result;
    for (auto _ : state) {
        const TPhraseResult r = words.Resolve(phrase, ".");
        PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, result);
        benchmark::DoNotOptimize(result.data());
    }
    if (result.empty()) state.SkipWithError("the phrase did not convert");
}
BENCHMARK_CAPTURE(BM_ResolveAndConvert, symbols, "5 mi to km")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, preference, "100 °F in °C")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, connector_as_unit, "5 in in cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, put_together, "60 miles per hour to km/h")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, ignoring_case, "20 c to f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, marks, "6'2\" to cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, mixed_answer, "188 cm to ft in")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, prefixed_rate, "1 MiB/s to B/s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveAndConvert, question, "how many feet are in a mile?")->Unit(benchmark::kMicrosecond);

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
