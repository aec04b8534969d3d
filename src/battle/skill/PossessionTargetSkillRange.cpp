/*
 * Turns the owner's possession changes into an exit for the old character followed by an enter for
 * the new one, holding at most one at a time.
 */
#include "src/battle/skill/PossessionTargetSkillRange.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void PossessionTargetSkillRange::Attach(CharacterBehaviour* owner) {
    if (!owner || watch) return;
    // Only changes after the attach are heard.
    watch = owner->OnPossessionTargetChanged().Subscribe([this](CharacterBehaviour* target) { Changed(target); });
}

void PossessionTargetSkillRange::Changed(CharacterBehaviour* target) {
    if (auto* previous = cacheEnterCharacter.get()) {
        // Cleared before the exit is sent, so a handler that disposes the range does not cause a
        // second exit.
        cacheEnterCharacter.reset();
        onExit.OnNext(previous);
    }
    // Also drops a reference to a destroyed character, for which no exit is sent.
    cacheEnterCharacter.reset();
    if (!target || !filter.IsTarget(target)) return;
    cacheEnterCharacter = target;
    onEnter.OnNext(target);
}

void PossessionTargetSkillRange::Dispose() {
    if (watch) {
        auto ending = std::move(watch);
        ending->Dispose();
    }
    auto* held = cacheEnterCharacter.get();
    cacheEnterCharacter.reset();
    if (held) onExit.OnNext(held);
}

}  // namespace Orvik::Battle
