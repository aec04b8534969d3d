/*
 * Declares a condition that tests a head count against a number, with the target, operation and
 * right-hand side as settings and the comparison itself as a static function that needs no task
 * instance.
 */
#pragma once
#include <cstdint>
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Compares with `Rhs` how many registered characters' brains approach the object `Target` names.
class ApproachingCharacterCountComparison : public Platform::BehaviorTree::Conditional {
public:
    enum class Op : std::int32_t {
        LessThan = 0,
        LessThanOrEqualTo = 1,
        EqualTo = 2,
        NotEqualTo = 3,
        GreaterThanOrEqualTo = 4,
        GreaterThan = 5,
    };

    Platform::BehaviorTree::SharedObject Target;
    // With both defaults the test reads count < 0, which is false for every count.
    Op Operation = Op::LessThan;
    Platform::BehaviorTree::SharedInt Rhs{0};

    // The count goes on the left: LessThan asks whether lhs is below rhs.
    static bool Compare(std::int32_t lhs, Op operation, std::int32_t rhs);
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
