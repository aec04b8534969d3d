/*
 * Drives a floating mob that can change between a normal and a possessed look, each with its own
 * mesh. Movement events do not go to a fixed controller: Awake follows the possessionable
 * controller's current one and keeps it in a reactive property, and the handlers look it up at the
 * moment an event arrives. Changing the look swaps the meshes and then switches the controller,
 * which starts the new one's idle. Sound players are gathered from both meshes once, in Awake.
 */
#include "src/battle/body/MobFloaterCharacterBody.h"

#include "platform/core/GameObject.h"
#include "src/battle/body/EffectTemplates.h"
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/settings/GameSetting.h"
#include "src/sound/AbstractMobSoundPlayer.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Math::Vector3;
using Platform::Reactive::Unit;

// The sound players and the controllers are not copied, because Awake finds them again from the
// clone's own meshes.
MobFloaterCharacterBody::MobFloaterCharacterBody(const MobFloaterCharacterBody& other)
    : AbstractFloaterCharacterBody(other),
      normalMesh(other.normalMesh),
      possessedMesh(other.possessedMesh),
      readyToTriggerWeapon(other.readyToTriggerWeapon) {}

MobFloaterCharacterBody::~MobFloaterCharacterBody() = default;

// The copied mesh references still point at the source's meshes until they are exchanged here, so
// this must happen before Awake reads them.
void MobFloaterCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractFloaterCharacterBody::RemapReferences(map);
    normalMesh = map.Map(normalMesh.get());
    possessedMesh = map.Map(possessedMesh.get());
}

// Null while no floating controller is active or after the active one was destroyed, so callers
// test the result.
FloaterCharacterAnimationController* MobFloaterCharacterBody::FloaterAnimationController() const {
    return floaterAnimationController.Value().get();
}

IBasicActionAnimationController* MobFloaterCharacterBody::BasicActionAnimationController() const {
    return FloaterAnimationController();
}

bool MobFloaterCharacterBody::InExclusiveAction() const {
    // A controller of another kind has no actions of its own to be exclusive in.
    return possessionableCharacterAnimationController && possessionableCharacterAnimationController->IsExclusiveAction();
}

// Without a possessionable controller there is nothing to wait for, so the action counts as ended.
bool MobFloaterCharacterBody::IsCurrentActionEnd() const {
    return !possessionableCharacterAnimationController || possessionableCharacterAnimationController->IsCurrentActionEnd();
}

// Affects the animation only; the body's movement is not changed here.
void MobFloaterCharacterBody::SetVelocity(const Vector3& velocity) {
    if (auto* animation = FloaterAnimationController()) animation->UpdateVelocity(velocity);
}

void MobFloaterCharacterBody::Dying() {
    if (auto* animation = FloaterAnimationController()) animation->Dying();
}

// Dying comes first: if the look changes while the mob is dying, the new controller takes up the
// dying animation and not an idle.
void MobFloaterCharacterBody::StartIdle(bool quietIdle) {
    auto* animation = FloaterAnimationController();
    if (!animation) return;
    if (CharacterMovement() == Battle::CharacterMovement::Dying) animation->Dying();
    else if (quietIdle) animation->QuietIdle();
    else animation->Idle();
}

void MobFloaterCharacterBody::Awake() {
    AbstractFloaterCharacterBody::Awake();
    // A missing mesh, or one without a sound player, is skipped, so the list holds from zero to
    // two players.
    for (const auto& mesh : {normalMesh, possessedMesh}) {
        auto* object = mesh.get();
        if (!object) continue;
        if (auto* player = object->GetComponent<Sound::AbstractMobSoundPlayer>()) MobSoundPlayers.emplace_back(player);
    }
    possessionableCharacterAnimationController =
        dynamic_cast<PossessionableCharacterAnimationController*>(characterAnimationController);
    if (auto* possessionable = possessionableCharacterAnimationController) {
        Subscriptions().Add(possessionable->OnChangeCurrentAnimationController().Subscribe(
            [this](AbstractCharacterAnimationController* current) {
                // A current controller that is not a floating one is stored as null, and the
                // handlers below then do nothing.
                floaterAnimationController.SetValue(
                    Ref<FloaterCharacterAnimationController>(dynamic_cast<FloaterCharacterAnimationController*>(current)));
            }));
    }
    // A switch of the active controller starts its idle at once.
    Subscriptions().Add(floaterAnimationController.Subscribe(
        [this](const Ref<FloaterCharacterAnimationController>&) { StartIdle(quiet.Value()); }));
    Subscriptions().Add(onQuietIdle.Subscribe([this](Unit) { StartIdle(true); }));
    Subscriptions().Add(onIdle.Subscribe([this](Unit) { StartIdle(false); }));
    Subscriptions().Add(onMove.Subscribe([this](Vector3 velocity) {
        auto* animation = FloaterAnimationController();
        // Movement must not cut an exclusive action short, so it is dropped while one is playing.
        if (animation && !animation->IsExclusiveAction()) animation->Move(velocity);
    }));
    Subscriptions().Add(onQuietMove.Subscribe([this](Vector3 velocity) {
        if (auto* animation = FloaterAnimationController()) animation->QuietMove(velocity);
    }));
    Subscriptions().Add(quiet.Subscribe([this](bool isQuiet) {
        auto* animation = FloaterAnimationController();
        if (!animation) return;
        if (isQuiet) animation->QuietStart();
        else animation->QuietEnd();
    }));
    Subscriptions().Add(onSkill.Subscribe([this](Unit) {
        if (auto* animation = FloaterAnimationController()) animation->Skill();
    }));
}

void MobFloaterCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractFloaterCharacterBody::Attach(character);
    Subscriptions().Add(character.OnChangedSoundMaterial().Subscribe([this](Sound::CharacterSoundMaterialType type) {
        // The hidden mesh's player is told as well, so its material is already right when the look
        // changes.
        for (const auto& player : MobSoundPlayers)
            if (auto* sound = player.get()) sound->SetMaterial(type);
    }));
}

// Shows the completion effect, then swaps meshes and controller. With a locator the effect plays
// at its centre; without one it is created as a child of the body.
void MobFloaterCharacterBody::SetPossessionLook() {
    auto effect = EffectTemplates::Find(GameSetting::Possession().CompleteVfx());
    if (effect) {
        if (auto* locator = VfxLocator()) locator->PlayOnCenter(effect.get());
        else Platform::Core::Instantiate(effect.get(), transform());
    }
    // The meshes are swapped before the controller, since a change of controller starts an idle at
    // once and the mesh it plays on should be active by then.
    if (auto* mesh = normalMesh.get()) mesh->SetActive(false);
    if (auto* mesh = possessedMesh.get()) mesh->SetActive(true);
    if (auto* possessionable = possessionableCharacterAnimationController) possessionable->SwitchAnimationController(true);
}

// Restores the normal look; it can also be called when the mob was not possessed, as it sets fixed
// states.
void MobFloaterCharacterBody::ResetPossessionLook() {
    if (auto* mesh = normalMesh.get()) mesh->SetActive(true);
    if (auto* mesh = possessedMesh.get()) mesh->SetActive(false);
    if (auto* possessionable = possessionableCharacterAnimationController) possessionable->SwitchAnimationController(false);
    for (const auto& player : MobSoundPlayers) {
        auto* sound = player.get();
        // Tested after the swap, so only the player on a mesh now active makes the release sound;
        // the possessed mesh has just been hidden and stays silent.
        if (sound && sound->gameObject()->activeInHierarchy()) sound->ReleasePossession();
    }
}

}  // namespace Orvik::Battle
