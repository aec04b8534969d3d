/*
 * Looks on each Update for a sign that the owner still knows of the killer, and disposes when
 * there is none. StillKnown tries the signs in turn and the first that holds is enough. The killer
 * is looked up anew each time, while its trackable is taken once, in Attach.
 */
#include "src/battle/skill/UntilMissKillerLifeCycle.h"

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void UntilMissKillerLifeCycle::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    auto* environment = GameEnvironment::Instance();
    if (auto* killer = environment ? environment->Killer() : nullptr) KillerTrackable = killer->CharacterTrackable;
}

bool UntilMissKillerLifeCycle::StillKnown() const {
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    // No environment or no killer counts as not known, which ends the life cycle.
    if (!killer) return false;
    auto* owner = Owner.get();
    auto* body = killer->Body();
    auto* material = body ? body->characterBodyMaterial.get() : nullptr;
    if (material && material->IsEnabledSilhouette(owner)) return true;
    if (auto* trackable = KillerTrackable.get(); trackable && trackable->IsShowableTrack(owner)) return true;
    auto* mimic = environment->MimicSurvivor();
    if (mimic && mimic->IsOffensive) return true;
    // Possession counts by itself only while there is no mimic survivor; if there is one, its
    // IsOffensive above has already had the say.
    if (killer->IsPossessing() && !mimic) return true;
    return environment->ImmortalKillerKiller() != nullptr;
}

void UntilMissKillerLifeCycle::Update() {
    if (!StillKnown()) Dispose();
}

}  // namespace Orvik::Battle
