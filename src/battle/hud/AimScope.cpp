/*
 * Rewinds a state before playing it, so a repeated Focus or Unfocus runs from the start again
 * instead of carrying on from where it was.
 */
#include "src/battle/hud/AimScope.h"

#include "src/ui/InOutAnimator.h"

namespace Orvik::Battle {

AimScope::AimScope(const AimScope& other) : Behaviour(other), animator(other.animator) {}

void AimScope::RemapReferences(const Platform::Core::CloneMap& map) { animator = map.Map(animator.get()); }

void AimScope::Focus() { Restart(FocusState); }

void AimScope::Unfocus() { Restart(UnfocusState); }

void AimScope::Restart(const char* state) {
    auto* a = animator.get();
    if (!a) return;
    a->Rewind(state);
    a->Play(state);
}

}  // namespace Orvik::Battle
