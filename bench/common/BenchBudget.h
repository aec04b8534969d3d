#pragma once
// A benchmark over its budget is reported as an error, with the budget beside the timings (only
// reported in a smoke run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/common/BenchSmoke.h"

namespace Orvik::Bench {

inline void BenchOverBudgetEach(benchmark::State& state, double budgetMicroseconds, double eachMicroseconds) {
    state.counters["budget_us"] = budgetMicroseconds;
    if (eachMicroseconds > budgetMicroseconds && !BenchSmokeRun())
        state.SkipWithError(("over budget: " + std::to_string(eachMicroseconds) + " us").c_str());
}

inline void BenchOverBudget(benchmark::State& state, double budgetMicroseconds, double spentSeconds, std::int64_t iterations) {
    BenchOverBudgetEach(state, budgetMicroseconds, spentSeconds * 1e6 / static_cast<double>(iterations));
}

}  // namespace Orvik::Bench
