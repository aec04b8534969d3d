/*
 * Enters the owner itself at attach and exits it at Dispose, which the end of its possession can
 * also bring about.
 */
#include "src/battle/skill/SelfSkillRange.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void SelfSkillRange::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    if (!owner) return;
    onEnter.OnNext(owner);
    // The flag is read after onEnter, because a handler may already have disposed the range.
    if (isDisposed || !owner->IsPossessed() || !removeEffectOnReleasePossession) return;
    possessionWatch = owner->OnPossessedChanged().Subscribe([this](bool possessed) {
        if (!possessed) Dispose();
    });
}

void SelfSkillRange::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    if (possessionWatch) {
        // Moved out first, since Dispose can run inside this watch's own callback.
        auto watch = std::move(possessionWatch);
        watch->Dispose();
    }
    // A destroyed owner is never handed back to the effects.
    if (auto* owner = Owner.get()) onExit.OnNext(owner);
}

}  // namespace Orvik::Battle
