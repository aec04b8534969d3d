#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

// The battle scene's effect templates. One lives in each battle scene (a second one removes its own
// object); none outside a battle.
class EffectRepository : public UniqueBehaviour<EffectRepository> {
public:
    EffectRepository() = default;
    EffectRepository(const EffectRepository& other)
        : UniqueBehaviour(other), possessedBodyEffectTemplate(other.possessedBodyEffectTemplate) {}

    // The effect shown on an offensive survivor.
    Platform::Core::Ref<Platform::Core::GameObject> possessedBodyEffectTemplate;

    Platform::Core::GameObject* PossessedBodyEffectTemplate() const { return possessedBodyEffectTemplate.get(); }
};

}  // namespace Orvik::Battle
