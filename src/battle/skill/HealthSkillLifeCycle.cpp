/*
 * Ends a skill's life once its owner's hit points, or their share of the maximum, pass a
 * comparison with a threshold. Attach tests once and then subscribes to changes; both go through
 * Evaluate, which disposes the object on success.
 */
#include "src/battle/skill/HealthSkillLifeCycle.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void HealthSkillLifeCycle::Attach(CharacterBehaviour* owner) {
    owner_ = owner;
    if (!owner) return;
    Evaluate();
    // The first test may already have finished it, and a subscription would then have nothing left
    // to wait for.
    if (IsFinished()) return;
    Disposable.Add(owner->OnActualHpChanged().Subscribe([this](std::int32_t) { Evaluate(); }));
}

bool HealthSkillLifeCycle::Satisfied() const {
    auto* owner = owner_.get();
    if (!owner) return false;
    const float hp = static_cast<float>(owner->ActualHp());
    // The cast to float keeps the fraction: 30 of 120 hit points give 0.25, so a percentage
    // threshold is a ratio, not 25.
    const float number = isPercentage ? (owner->MaxHp() > 0 ? hp / static_cast<float>(owner->MaxHp()) : 0.0f) : hp;
    switch (option) {
        case Operator::Less: return number < value;
        case Operator::LessEqual: return number <= value;
        case Operator::GreaterEqual: return number >= value;
        case Operator::Greater: return number > value;
    }
    throw std::invalid_argument("HealthSkillLifeCycle.Operator " + std::to_string(static_cast<int>(option)));
}

void HealthSkillLifeCycle::Evaluate() {
    bool satisfied = false;
    try {
        satisfied = Satisfied();
    } catch (const std::invalid_argument& error) {
        // A template's setting error: it must not break the hit points' change; it never finishes.
        Platform::Core::Debug::LogException(error, this);
        return;
    }
    if (satisfied) Dispose();
}

}  // namespace Orvik::Battle
