#pragma once
#include <map>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

class HealSkillEffectApplier;

// A heal that lands when the target is let go: entering starts it, leaving grants it.
class HealSkillEffect : public AbstractSkillEffect {
public:
    int healAmount = 0;
    const Platform::Core::GameObject* healTemplate = nullptr;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

private:
    // Keyed by the target's instance id; an entry is dropped when its heal ends.
    std::map<int, Platform::Core::Ref<HealSkillEffectApplier>> appliers_;
};

}  // namespace Orvik::Battle
