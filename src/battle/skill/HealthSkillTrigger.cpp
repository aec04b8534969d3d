/*
 * Turns a character's hit-point changes into firings of a skill trigger: Attach stores the owner,
 * checks once and subscribes, and Check fires when Satisfied holds. Earlier results are not
 * remembered, so hit points going 40, 30, 20 against Less with 35 fire twice.
 */
#include "src/battle/skill/HealthSkillTrigger.h"

#include <stdexcept>
#include <string>

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void HealthSkillTrigger::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    if (!owner) return;
    Check();
    auto subscription = owner->OnActualHpChanged().Subscribe([this](std::int32_t) { Check(); });
    // The one subscription is tied to both the trigger and the owner, because the callback uses
    // this and reads the owner.
    Platform::Reactive::AddTo(subscription, this);
    Platform::Reactive::AddTo(subscription, owner);
}

bool HealthSkillTrigger::Satisfied() const {
    if (!Owner || Owner->IsDestroyed()) return false;
    const float hp = static_cast<float>(Owner->ActualHp());
    const float number = isPercentage ? (Owner->MaxHp() > 0 ? hp / static_cast<float>(Owner->MaxHp()) : 0.0f) : hp;
    switch (option) {
        case Operator::Less: return number < value;
        case Operator::LessEqual: return number <= value;
        case Operator::GreaterEqual: return number >= value;
        case Operator::Greater: return number > value;
    }
    throw std::invalid_argument("HealthSkillTrigger.Operator " + std::to_string(static_cast<int>(option)));
}

void HealthSkillTrigger::Check() {
    if (Satisfied()) Fire();
}

}  // namespace Orvik::Battle
