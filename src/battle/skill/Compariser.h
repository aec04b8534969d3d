#pragma once
#include "src/battle/skill/ComparisonOperator.h"

namespace Orvik::Battle {

// Compares two numbers by an operator chosen in an asset; an operator outside the enumeration
// throws std::invalid_argument.
class Compariser {
public:
    static bool Comparison(ComparisonOperator op, int left, int right);
    static bool Comparison(ComparisonOperator op, float left, float right);
};

}  // namespace Orvik::Battle
