#include "src/battle/hud/AimScope.h"

#include "platform/animation/Animator.h"

namespace Orvik::Battle {

AimScope::AimScope(const AimScope& other) : Behaviour(other), animator(other.animator) {}

void AimScope::RemapReferences(const Platform::Core::CloneMap& map) { animator = map.Map(animator.get()); }

void AimScope::Focus() {
    if (auto* a = animator.get()) a->Play(FocusState, -1, 0.0f);
}

void AimScope::Unfocus() {
    if (auto* a = animator.get()) a->Play(UnfocusState, -1, 0.0f);
}

}  // namespace Orvik::Battle
