#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Reaches the character the owner possesses, following each change of the possession after the
// attach (the one possessed at the attach is not reached).
class PossessionTargetSkillRange : public AbstractSkillRange {
public:
    SkillTargetCharacterFilter filter;

    PossessionTargetSkillRange() = default;
    PossessionTargetSkillRange(const PossessionTargetSkillRange& other) : AbstractSkillRange(other), filter(other.filter) {}

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void Changed(CharacterBehaviour* target);

    Platform::Core::Ref<CharacterBehaviour> cacheEnterCharacter;
    Platform::Reactive::DisposablePtr watch;
};

}  // namespace Orvik::Battle
