#pragma once
// A smoke run (ORVIK_BENCH_SMOKE set, as the test build's CTest runs every benchmark) only shows
// that a benchmark still builds its scene and runs: fixed counts shrink to a few iterations and
// budgets are reported but not judged, since a sanitized debug build is far slower than Release.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace Orvik::Bench {

inline bool BenchSmokeRun() {
    const char* value = std::getenv("ORVIK_BENCH_SMOKE");
    return value && *value && std::string_view(value) != "0";
}

// An iteration count (or a count of steps inside one), cut to `smoke` in a smoke run.
inline std::int64_t BenchCount(std::int64_t full, std::int64_t smoke = 3) { return BenchSmokeRun() ? std::min(full, smoke) : full; }

// Seconds a benchmark runs at least; a smoke run takes only a moment.
inline double BenchMinTime(double full) { return BenchSmokeRun() ? 0.01 : full; }

inline int BenchRepetitions(int full) { return BenchSmokeRun() ? 1 : full; }

}  // namespace Orvik::Bench
