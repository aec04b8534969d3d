/*
 * Both public overloads forward to one template, so whole numbers and floats follow the same four
 * rules.
 */
#include "src/battle/skill/Compariser.h"

#include <stdexcept>
#include <string>

namespace Orvik::Battle {
namespace {

template <class T>
bool Compare(ComparisonOperator op, T left, T right) {
    switch (op) {
        case ComparisonOperator::Less: return left < right;
        case ComparisonOperator::LessEqual: return left <= right;
        case ComparisonOperator::GreaterEqual: return left >= right;
        case ComparisonOperator::Greater: return left > right;
    }
    // The switch has no default, so a value cast from outside the enumeration, such as 7, ends up
    // here and throws instead of giving an answer.
    throw std::invalid_argument("ComparisonOperator " + std::to_string(static_cast<int>(op)));
}

}  // namespace

bool Compariser::Comparison(ComparisonOperator op, int left, int right) { return Compare(op, left, right); }
bool Compariser::Comparison(ComparisonOperator op, float left, float right) { return Compare(op, left, right); }

}  // namespace Orvik::Battle
