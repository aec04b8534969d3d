#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes the first time the owner's hit points (or their share of the maximum) compare true
// with `value`; evaluated at Attach and at every change of the hit points.
class HealthSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    enum class Operator : std::int32_t { Less = 0, LessEqual = 1, GreaterEqual = 2, Greater = 3 };

    bool isPercentage = false;
    float value = 0.0f;
    Operator option = Operator::Less;

    HealthSkillLifeCycle() = default;
    HealthSkillLifeCycle(const HealthSkillLifeCycle& other)
        : AbstractSkillLifeCycle(other), isPercentage(other.isPercentage), value(other.value), option(other.option) {}

    void Attach(CharacterBehaviour* owner) override;
    // Whether the condition holds now; std::invalid_argument for an operator outside the four.
    bool Satisfied() const;

private:
    void Evaluate();

    Platform::Core::Ref<CharacterBehaviour> owner_;
};

}  // namespace Orvik::Battle
