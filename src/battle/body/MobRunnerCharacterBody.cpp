/*
 * Drives the animation of whichever runner controller is current. Awake finds the forwarding
 * controller and subscribes to its switches, and that subscription maintains one plain pointer,
 * runnerAnimationController, which the animation calls go through. The pointer may be null, so
 * they check it first: commands then do nothing and yes-or-no queries answer false.
 * SetPossessionLook and ResetPossessionLook switch the controller first and the meshes after it,
 * and Awake ends with the latter so that a new body starts out normal.
 */
#include "src/battle/body/MobRunnerCharacterBody.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/body/EffectTemplates.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/settings/GameSetting.h"
#include "src/sound/AbstractMobSoundPlayer.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Math::Vector3;

MobRunnerCharacterBody::MobRunnerCharacterBody() = default;

// Besides the base, only the two mesh references are taken over. The timer, the controller
// pointers and the sound player list keep their defaults, because Awake sets them up from the
// copy's own objects.
MobRunnerCharacterBody::MobRunnerCharacterBody(const MobRunnerCharacterBody& other)
    : AbstractRunnerCharacterBody(other), normalMesh(other.normalMesh), possessedMesh(other.possessedMesh) {}

MobRunnerCharacterBody::~MobRunnerCharacterBody() = default;

void MobRunnerCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractRunnerCharacterBody::RemapReferences(map);
    // After copying, these still refer to the source's meshes; without the mapping the copy would
    // show and hide the look of the body it was cloned from.
    normalMesh = map.Map(normalMesh.get());
    possessedMesh = map.Map(possessedMesh.get());
}

void MobRunnerCharacterBody::Awake() {
    DetachWeaponModel();
    // The order of this pair fixes the order of mobSoundPlayers. A mesh that is unset or carries
    // no player adds no entry.
    for (const auto* mesh : {&normalMesh, &possessedMesh}) {
        if (auto* object = mesh->get())
            if (auto* player = object->GetComponent<Sound::AbstractMobSoundPlayer>()) mobSoundPlayers.emplace_back(player);
    }
    AbstractRunnerCharacterBody::Awake();
    // A failed cast leaves this null, and runnerAnimationController with it: the body logs the
    // error and carries on without animating.
    possessionableCharacterAnimationController =
        dynamic_cast<Battle::PossessionableCharacterAnimationController*>(characterAnimationController);
    if (!possessionableCharacterAnimationController) {
        Platform::Core::Debug::LogError("A walking mob body needs a possessionable animation controller", this);
    } else {
        // The current controller arrives on subscribing, so the pointer is set here and not just
        // at the next switch. A controller of another type turns it into null.
        Subscriptions().Add(possessionableCharacterAnimationController->OnChangeCurrentAnimationController().Subscribe(
            [this](AbstractCharacterAnimationController* active) {
                runnerAnimationController = dynamic_cast<Battle::RunnerAnimationController*>(active);
            }));
    }
    // The getter reads the field when it is called, so after a switch the timer gets the new
    // controller and not the one active during Awake.
    aimingTimer.Wire(Subscriptions(), OnFocus(), [this]() -> ICharacterAnimationController* { return runnerAnimationController; });
    ResetPossessionLook();
}

void MobRunnerCharacterBody::Update() {
    AbstractRunnerCharacterBody::Update();
    aimingTimer.CountDown(Platform::Core::Time::deltaTime());
}

void MobRunnerCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    AbstractRunnerCharacterBody::Attach(character);
    // Both looks hear the ground, so the one shown after a swap already has it.
    Subscriptions().Add(character.OnChangedSoundMaterial().Subscribe([this](Sound::CharacterSoundMaterialType type) {
        for (const auto& player : mobSoundPlayers)
            if (auto* alive = player.get()) alive->SetMaterial(type);
    }));
}

IBasicActionAnimationController* MobRunnerCharacterBody::BasicActionAnimationController() const {
    return runnerAnimationController;
}

IRunnerAnimationController* MobRunnerCharacterBody::RunnerAnimationController() const { return runnerAnimationController; }

IAttackerAnimationController* MobRunnerCharacterBody::AttackerAnimationController() const { return runnerAnimationController; }

void MobRunnerCharacterBody::Dying() {
    if (runnerAnimationController) runnerAnimationController->Dying();
}

void MobRunnerCharacterBody::Skill() {
    if (runnerAnimationController) runnerAnimationController->Skill();
}

void MobRunnerCharacterBody::Pose() {}

bool MobRunnerCharacterBody::ReadyToTriggerWeapon() const {
    return runnerAnimationController && runnerAnimationController->IsReadyToAction();
}

bool MobRunnerCharacterBody::InExclusiveAction() const {
    return runnerAnimationController && runnerAnimationController->IsExclusiveAction();
}

bool MobRunnerCharacterBody::IsCurrentActionEnd() const {
    return runnerAnimationController && runnerAnimationController->IsCurrentActionEnd();
}

void MobRunnerCharacterBody::SetVelocity(const Vector3& velocity) {
    // Stored before the check, because RunAbility reads the body's velocity whether or not there
    // is a controller to animate.
    Velocity = velocity;
    if (!runnerAnimationController) return;
    Vector3 horizontal{velocity.x, 0.0f, velocity.z};
    // The inverse rotation turns world motion into the body's own frame: a body facing world +x
    // and moving along +x reports forward motion, while one facing -x reports backward motion.
    runnerAnimationController->UpdateHorizontalVelocity(Platform::Math::Quaternion::Inverse(transform()->rotation()) * horizontal);
}

// A mob keeps its animation set whatever it holds; only the aim pose goes.
void MobRunnerCharacterBody::AttachWeapon(AbstractWeapon&) {
    if (runnerAnimationController) runnerAnimationController->DisableAimIK();
}

void MobRunnerCharacterBody::AttachMedicalKit() {
    if (runnerAnimationController) runnerAnimationController->DisableAimIK();
}

void MobRunnerCharacterBody::Melee(int paramChainIndex) {
    if (auto* attacker = AttackerAnimationController()) attacker->Melee(paramChainIndex);
}

void MobRunnerCharacterBody::MeleeEnd() {
    if (auto* attacker = AttackerAnimationController()) attacker->MeleeEnd();
}

void MobRunnerCharacterBody::SetPossessionLook() {
    // The effect is optional: if none is found, the look still changes. Without a locator it is
    // instantiated and given the body's own position and rotation.
    if (auto effect = EffectTemplates::Find(GameSetting::Possession().CompleteVfx())) {
        if (auto* locator = VfxLocator()) {
            locator->PlayOnCenter(effect.get());
        } else {
            auto* placed = Platform::Core::Instantiate(effect.get(), transform());
            placed->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
        }
    }
    if (possessionableCharacterAnimationController) possessionableCharacterAnimationController->SwitchAnimationController(true);
    if (auto* normal = normalMesh.get()) normal->SetActive(false);
    if (auto* possessed = possessedMesh.get()) possessed->SetActive(true);
}

void MobRunnerCharacterBody::ResetPossessionLook() {
    if (possessionableCharacterAnimationController) possessionableCharacterAnimationController->SwitchAnimationController(false);
    if (auto* normal = normalMesh.get()) normal->SetActive(true);
    if (auto* possessed = possessedMesh.get()) possessed->SetActive(false);
    // Must follow the mesh swap: the possessed mesh is inactive by now, so its player is skipped
    // and just the normal one is released, provided the body itself is active in the hierarchy.
    for (const auto& player : mobSoundPlayers) {
        auto* alive = player.get();
        if (alive && alive->gameObject()->activeInHierarchy()) alive->ReleasePossession();
    }
}

}  // namespace Orvik::Battle
