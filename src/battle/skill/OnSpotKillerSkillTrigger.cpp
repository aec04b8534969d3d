/*
 * Works out in each Update whether the owner can make out the killer and writes the answer to a
 * reactive flag; the subscription made at attach fires when that flag turns true. Attach also
 * stores the owner, without which Update returns early.
 */
#include "src/battle/skill/OnSpotKillerSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void OnSpotKillerSkillTrigger::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    if (auto* environment = GameEnvironment::Instance())
        if (auto* killer = environment->Killer()) KillerTrackable = killer->CharacterTrackable;
    // Skip(1) drops the value the property hands over on subscription, so only later changes are
    // heard.
    Platform::Reactive::AddTo(spotting.Skip(1).Subscribe([this](bool spotted) {
        if (spotted) Fire();
    }), this);
}

void OnSpotKillerSkillTrigger::Update() {
    auto* owner = Owner.get();
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    auto* killer = environment->Killer();
    // Without a killer the flag keeps its last value.
    if (!killer) return;
    // A killer that came after the attach still brings its track.
    if (!KillerTrackable && killer->CharacterTrackable) KillerTrackable = killer->CharacterTrackable;

    bool silhouette = false;
    if (auto* body = killer->Body())
        if (auto* material = body->CharacterBodyMaterial()) silhouette = material->IsEnabledSilhouette(owner);
    bool track = false;
    if (auto* trackable = KillerTrackable.get()) track = trackable->IsShowableTrack(owner);
    auto* mimic = environment->MimicSurvivor();
    const bool offensiveMimic = mimic && mimic->IsOffensive;
    const bool immortal = environment->ImmortalKillerKiller() != nullptr;
    // While a mimic exists, possession does not count and only the mimic's IsOffensive matters.
    const bool possessing = killer->IsPossessing() && !mimic;
    // The five signs are joined before the flag is set, so going from silhouette to track within
    // one Update stays true and is no new spotting.
    spotting.SetValue(silhouette || track || offensiveMimic || immortal || possessing);
}

}  // namespace Orvik::Battle
