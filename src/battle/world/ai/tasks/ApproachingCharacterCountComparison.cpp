/*
 * Counts the brains whose approaching target is the given object and compares that count with a
 * set number. Each update takes the characters from the environment, counts the matches and hands
 * the count to Compare, whose answer becomes Success or Failure.
 */
#include "src/battle/world/ai/tasks/ApproachingCharacterCountComparison.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void ApproachingCharacterCountComparison::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

bool ApproachingCharacterCountComparison::Compare(std::int32_t lhs, Op operation, std::int32_t rhs) {
    switch (operation) {
        case Op::LessThan: return lhs < rhs;
        case Op::LessThanOrEqualTo: return lhs <= rhs;
        case Op::EqualTo: return lhs == rhs;
        case Op::NotEqualTo: return lhs != rhs;
        case Op::GreaterThanOrEqualTo: return lhs >= rhs;
        case Op::GreaterThan: return lhs > rhs;
    }
    // Reached only by a value outside the enumerators, which then compares as false.
    return false;
}

void ApproachingCharacterCountComparison::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Target", Target);
    // The names are listed in the order of the enumerators, 0 to 5; keep both in step when adding
    // one.
    settings.Fixed("Operation", Operation,
                   {"LessThan", "LessThanOrEqualTo", "EqualTo", "NotEqualTo", "GreaterThanOrEqualTo", "GreaterThan"});
    settings.Shared("Rhs", Rhs);
}

TaskStatus ApproachingCharacterCountComparison::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    auto* target = Target.Value().get();
    // A missing target fails whatever the operation is; it is not treated as a count of zero.
    if (!attached || !target) return TaskStatus::Failure;
    auto* environment = GameEnvironment::Instance();
    // Without an environment only the own character is looked at, so the count is at most 1.
    auto characters = environment ? environment->Characters() : std::vector<CharacterBehaviour*>{attached->Character()};
    std::int32_t count = 0;
    for (auto* character : characters) {
        auto* other = character ? character->Brain() : nullptr;
        if (other && other->HasApproachingTarget() && other->ApproachingTarget()->gameObject() == target) ++count;
    }
    // Two approaching brains with LessThan and 3 succeed; a third one makes it fail.
    return Compare(count, Operation, Rhs.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

void ApproachingCharacterCountComparison::OnReset() {
    Target = {};
    Operation = Op::LessThan;
    Rhs = Platform::BehaviorTree::SharedInt(0);
}

}  // namespace Orvik::Battle
