#pragma once
// A benchmark over its budget is reported as an error, with the budget beside the timings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace Orvik::Bench {

inline void BenchOverBudget(benchmark::State& state, double budgetMicroseconds, double spentSeconds, std::int64_t iterations) {
    const double each = spentSeconds * 1e6 / static_cast<double>(iterations);
    state.counters["budget_us"] = budgetMicroseconds;
    if (each > budgetMicroseconds) state.SkipWithError(("over budget: " + std::to_string(each) + " us").c_str());
}

}  // namespace Orvik::Bench
