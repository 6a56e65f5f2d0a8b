// The catalogue at start-up, in all-results mode and under a search of every name.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "memoryview.h"
#include "names.h"
#include "session.h"

namespace {

void BM_BuildCatalogue(benchmark::State& state) {
    TMemoryView view;
    TConfig config;
    MainView = &view;
    Config = &config;
    for (auto _ : state) {
        // Only the build is timed; freeing the previous catalogue happens at shutdown.
        state.PauseTiming();
        delete Categories;
        Categories = nullptr;
        view.tabs.clear();
        state.ResumeTiming();
        BuildCatalogue();
        benchmark::DoNotOptimize(Categories);
    }
    delete Categories;
    Categories = nullptr;
    MainView = nullptr;
    Config = nullptr;
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// One keystroke in "Data Transfer" with "Show All Results" on: 145 conversions, each
// evaluated, converted and formatted.
void BM_AllResultsDataTransfer(benchmark::State& state) {
    TSession program;
    program.config.AllResults = true;
    const int32_t cat = Categories->GetCatPos("Data Transfer");
    Categories->activecat = cat;
    program.view.input = "1.5";
    program.view.inIndex = Categories->Category(cat).GetUnitPos("megabit/second") - 1;
    program.view.outIndex = 0;
    for (auto _ : state) {
        Categories->DoConversion();
        benchmark::DoNotOptimize(program.view.values.data());
    }
    state.counters["units"] = static_cast<double>(Categories->Category(cat).count);
}
BENCHMARK(BM_AllResultsDataTransfer)->Unit(benchmark::kMicrosecond);

// The unit search: every unit name of every category upper-cased and searched for the key,
// the matches collected with their category, as the search dialog fills its list.
void BM_LocateScan(benchmark::State& state) {
    TSession program;
    const bool startOnly = state.range(0) != 0;
    const std::string key = "MET";
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto _ : state) {
        rows.clear();
        for (int32_t c = 1; c <= Categories->count; ++c) {
            const TUnits& u = Categories->Category(c);
            for (int32_t i = 1; i <= u.count; ++i) {
                const std::string name = AsciiUpper(u.Unit(i).name);
                const bool match = startOnly ? name.compare(0, key.size(), key) == 0 : name.find(key) != std::string::npos;
                if (match) rows.emplace_back(u.Unit(i).name, u.name);
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_LocateScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Looking every unit name up again by name, as the command line and the jump to a
// found unit do.
void BM_LookUpEveryName(benchmark::State& state) {
    TSession program;
    std::vector<std::pair<std::string, std::string>> names;
    for (int32_t c = 1; c <= Categories->count; ++c)
        for (const std::string& n : Categories->Category(c).allunits) names.emplace_back(Categories->allcats[c - 1], n);
    for (auto _ : state) {
        long found = 0;
        for (const auto& [cat, unit] : names) found += Categories->Category(Categories->GetCatPos(cat)).GetUnitPos(unit);
        benchmark::DoNotOptimize(found);
    }
    state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(BM_LookUpEveryName)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
