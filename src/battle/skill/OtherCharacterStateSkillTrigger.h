#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires each time some character of the world that the filter accepts is in `targetState` after
// none was.
class OtherCharacterStateSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;
    CharacterStateType targetState = CharacterStateType::Initial;
    bool ignoreSelf = false;

    OtherCharacterStateSkillTrigger() = default;
    // A copy gets its own flag, list and subscriptions.
    OtherCharacterStateSkillTrigger(const OtherCharacterStateSkillTrigger& other);

    void Attach(CharacterBehaviour* owner) override;

    Platform::Core::Ref<CharacterBehaviour> Owner;
    Platform::Reactive::ReactiveProperty<bool> satisfied{false};
    // Held weakly: a character destroyed meanwhile reads as null and is dropped after the frame.
    std::vector<Platform::Core::Ref<CharacterBehaviour>> targetCharacters;

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
