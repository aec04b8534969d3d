/*
 * Holds the state shared by weapon kinds: owner, model visibility, voice, equip sound and the
 * attacking flag. Derived kinds set that flag, and a subscription made in both constructors turns
 * its fall into an event on the completion stream. Firing itself is left to the derived kinds.
 */
#include "src/battle/skill/AbstractWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

AbstractWeapon::AbstractWeapon() {
    attackingSubscription_ = attacking_.Subscribe([this](bool attacking) {
        if (!attacking) onAttackCompleted.OnNext(false);
    });
}

// Only the authored values and the visibility flag are taken over. Owner, attached item, motion
// step and streams start fresh, and the copy subscribes to its own attacking flag because the
// callback captures this.
AbstractWeapon::AbstractWeapon(const AbstractWeapon& other)
    : Behaviour(other),
      aiming(other.aiming),
      reach(other.reach),
      survivorMotionType(other.survivorMotionType),
      attackAnimationType(other.attackAnimationType),
      voiceId(other.voiceId),
      cameraOverrideTemplateAsset(other.cameraOverrideTemplateAsset),
      equipSound(other.equipSound),
      recoilParameter(other.recoilParameter),
      weaponVisible_(other.weaponVisible_) {
    attackingSubscription_ = attacking_.Subscribe([this](bool attacking) {
        if (!attacking) onAttackCompleted.OnNext(false);
    });
}

AbstractWeapon::~AbstractWeapon() {
    // The callback holds a raw this, so the subscription is ended with the weapon.
    if (attackingSubscription_) attackingSubscription_->Dispose();
}

void AbstractWeapon::RemapReferences(const Platform::Core::CloneMap& map) {
    owner_ = map.Map(owner_.get());
    // The copy constructor took over the source's reference; this points it at the counterpart in
    // the cloned hierarchy.
    equipSound = map.Map(equipSound.get());
}

CharacterBehaviour* AbstractWeapon::Owner() const { return owner_.get(); }

void AbstractWeapon::SetOwner(CharacterBehaviour* character) { owner_ = character; }

void AbstractWeapon::ShowWeaponModel() {
    if (weaponVisible_) return;
    weaponVisible_ = true;
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::MeshRenderer>(true))
        renderer->SetEnabled(true);
}

void AbstractWeapon::HideWeaponModel() {
    // A repeated call does not walk the children again, so a renderer added while the weapon is
    // hidden keeps its own state until the next change.
    if (!weaponVisible_) return;
    weaponVisible_ = false;
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::MeshRenderer>(true))
        renderer->SetEnabled(false);
}

void AbstractWeapon::PlayEquipSound() {
    if (auto* sound = equipSound.get()) sound->LoadAndPlay(sound->SoundMasterData());
}

void AbstractWeapon::SetAttacking(bool value) { attacking_.SetValue(value); }

Platform::Math::Vector3 AbstractWeapon::FirePosition() const { return transform()->position(); }

void AbstractWeapon::PlayVoice() {
    if (voiceId == Sound::VoiceId::None) return;
    auto* owner = Owner();
    // A weapon without an owner, or whose owner has no voice controller, stays silent.
    auto* controller = owner ? owner->VoiceController() : nullptr;
    if (controller) controller->Play(voiceId);
}

}  // namespace Orvik::Battle
