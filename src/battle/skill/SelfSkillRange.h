#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the owner itself. On a possessed owner it may let the owner go when the possession ends,
// while the activation goes on.
class SelfSkillRange : public AbstractSkillRange {
public:
    bool removeEffectOnReleasePossession = true;

    SelfSkillRange() = default;
    SelfSkillRange(const SelfSkillRange& other)
        : AbstractSkillRange(other), removeEffectOnReleasePossession(other.removeEffectOnReleasePossession) {}

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Core::Ref<CharacterBehaviour> Owner;
    bool isDisposed = false;
    Platform::Reactive::DisposablePtr possessionWatch;
};

}  // namespace Orvik::Battle
