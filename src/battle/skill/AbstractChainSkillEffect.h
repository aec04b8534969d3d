#pragma once
#include <string>

#include "src/battle/skill/AbstractSkillEffect.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

class AbstractSkillLifeCycle;
class AbstractSkillRange;

// Starts a further activation owned by a character. Each chain runs on its own until its life
// cycle finishes: the end of the activation that started it does not stop it.
class AbstractChainSkillEffect : public AbstractSkillEffect {
public:
    std::string displayName;
    std::string activationMessage;
    bool isShowMessageInStatus = false;
    const AbstractSkillLifeCycle* skillLifeCycleTemplate = nullptr;
    const AbstractSkillEffect* skillEffectTemplate = nullptr;
    const AbstractSkillRange* rangeTemplate = nullptr;
    const Platform::Core::GameObject* visualEffectOnCharacterTemplate = nullptr;

protected:
    void Chain(CharacterBehaviour* character);
};

}  // namespace Orvik::Battle
