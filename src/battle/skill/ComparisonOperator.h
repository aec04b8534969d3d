#pragma once
#include <cstdint>

namespace Orvik::Battle {

// How a skill part compares a counted number with its setting.
enum class ComparisonOperator : std::int32_t { Less = 0, LessEqual = 1, GreaterEqual = 2, Greater = 3 };

}  // namespace Orvik::Battle
