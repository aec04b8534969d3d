#pragma once
#include <string_view>

namespace Orvik::Debugging {

// Profiling hooks keyed by text. This build has no profiler behind them, so they do nothing; the
// callers keep their keys so that one can be plugged in.
class OrvikProfilerCounter {
public:
    static void Increment(std::string_view /*key*/) {}
    static void Decrement(std::string_view /*key*/) {}
};

}  // namespace Orvik::Debugging
