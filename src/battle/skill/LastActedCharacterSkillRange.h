/*
 * Takes the owner's last acted character once at Attach, reports it as entered, and reports the
 * same one as left at Dispose.
 */
#pragma once
#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// Reaches the character the owner acted on last, as it was at the attach.
class LastActedCharacterSkillRange : public AbstractSkillRange {
public:
    LastActedCharacterSkillRange() = default;
    // The cached target is not copied, so a copy has nothing to report until its own Attach.
    LastActedCharacterSkillRange(const LastActedCharacterSkillRange& other) : AbstractSkillRange(other) {}

    void Attach(CharacterBehaviour* owner) override {
        cacheEnterCharacter = owner ? owner->LastActedCharacter : nullptr;
        if (auto* target = cacheEnterCharacter.get()) onEnter.OnNext(target);
    }
    void Dispose() override {
        auto* target = cacheEnterCharacter.get();
        // Cleared before the exit is told, so a nested Dispose finds no target.
        cacheEnterCharacter.reset();
        if (target) onExit.OnNext(target);
    }

private:
    Platform::Core::Ref<CharacterBehaviour> cacheEnterCharacter;
};

}  // namespace Orvik::Battle
