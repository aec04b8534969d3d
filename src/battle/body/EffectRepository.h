#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {

// The battle scene's effect templates. One lives in each battle scene; none outside a battle.
class EffectRepository : public Platform::Core::Behaviour {
public:
    EffectRepository() = default;
    EffectRepository(const EffectRepository& other) = default;

    // The effect shown on an offensive survivor.
    Platform::Core::Ref<Platform::Core::GameObject> possessedBodyEffectTemplate;

    // The repository of the loaded battle scene, or none.
    static EffectRepository* Instance();
    Platform::Core::GameObject* PossessedBodyEffectTemplate() const { return possessedBodyEffectTemplate.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orvik::Battle
