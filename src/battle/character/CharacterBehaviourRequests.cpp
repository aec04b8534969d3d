// The character's small operations: each sets one field, forwards to one of its parts, or publishes
// one of its events. Where only the local player acts, ControlEnabled decides.
#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/IPossessionableBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourLocalController.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/battle/character/EmergencyChecker.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/CharacterTrackableFactory.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

// ---- items, weapons and treasure ----------------------------------------------------------------

void CharacterBehaviour::SetInventory(InGameInventory* inventory) {
    // Attaches the inventory and watches its counts, so that the current item is cleared once the
    // inventory no longer holds it.
    Inventory = inventory;
    inventoryAttached.SetValue(true);
    if (!inventory) return;
    auto alive = alive_;
    auto subscription = inventory->OnCountChanged().Subscribe([this, alive, inventory](std::int32_t) {
        // Subscriptions live as long as the character, so one made for an earlier inventory still
        // fires after a replacement. The comparison makes it do nothing then.
        if (!*alive || Inventory != inventory) return;
        if (!CurrentItemId().empty() && !inventory->Find(CurrentItemId())) ChangeCurrentItem("");
    });
    Platform::Reactive::AddTo(subscription, this);
}

// Decides whether an item may be picked up. A full inventory still admits immediate recovery items
// and treasure, and a character without an inventory may pick up anything but null.
bool CharacterBehaviour::CanPick(const MasterData::AbstractInGameItemMasterData* itemMasterData) const {
    if (!itemMasterData) return false;
    if (!Inventory || !Inventory->FullFilled()) return true;
    return dynamic_cast<const MasterData::ImmediateRecoveryMasterData*>(itemMasterData) ||
           dynamic_cast<const MasterData::TreasureMasterData*>(itemMasterData);
}

// Only announces the drop; the inventory is not changed here.
void CharacterBehaviour::DropItem(const std::string& dropItemId) { onDropItem.OnNext(dropItemId); }

// Keeps the weapon's master data, not the inventory item it came from.
void CharacterBehaviour::SetCurrentWeapon(const InGameWeaponItem& weaponItem) { CurrentWeapon = weaponItem.MasterData(); }

void CharacterBehaviour::NotifyWeaponTrigger(const WeaponTriggerParameter& param) { onWeaponTriggered.OnNext(param); }

void CharacterBehaviour::NotifyReloadWeapon() { onReloadWeapon.OnNext(Unit{}); }

void CharacterBehaviour::RecoilWeapon(const RecoilParameter& recoilParameter) {
    if (auto* body = Body()) body->Recoil(recoilParameter);
}

void CharacterBehaviour::ShowWeapon() {
    if (auto* weapon = Weapon()) weapon->ShowWeaponModel();
}

void CharacterBehaviour::HideWeapon() {
    if (auto* weapon = Weapon()) weapon->HideWeaponModel();
}

void CharacterBehaviour::UseMedicalKit() { onUseMedicalKit.OnNext(Unit{}); }

// ---- contextual work and healing ----------------------------------------------------------------

void CharacterBehaviour::DoContextualAction() {
    // A press in mid-jump is discarded, not held back until landing.
    if (!IsJumping()) onContextualAction.OnNext(Unit{});
}

// These start and end calls only publish. They check neither ControlEnabled nor their argument, so
// a null target reaches the subscribers as it is.
void CharacterBehaviour::StartUnlocking(LockDeviceBehaviour* target) { onStartUnlocking.OnNext(target); }
void CharacterBehaviour::EndUnlocking(LockDeviceBehaviour* target) { onEndUnlocking.OnNext(target); }
void CharacterBehaviour::StartHealing(CharacterBehaviour* target) { onStartHealing.OnNext(target); }
void CharacterBehaviour::EndHealing(CharacterBehaviour* target) { onEndHealing.OnNext(target); }
void CharacterBehaviour::StartUnboxing(ItemBoxBehaviour* target) { onStartUnboxing.OnNext(target); }
void CharacterBehaviour::EndUnboxing(bool isUnlocked) { onEndUnboxing.OnNext(isUnlocked); }
void CharacterBehaviour::CancelInGameTask() { onCancelInGameTask.OnNext(Unit{}); }
void CharacterBehaviour::ReceiveHealing() { onReceiveHealing.OnNext(Unit{}); }

// The healed player's side of a heal: its inventory closes and its task panel shows who heals it.
// A self-heal shows on the healer's own state instead.
void CharacterBehaviour::RecieveStartHealing(CharacterBehaviour* healer) {
    // Recorded before the local checks, so every copy of the character knows its healer, not just
    // the one on the healed player's machine.
    healActor = healer;
    if (!ControlEnabled() || healer == this) return;
    if (auto* inventory = InGameInventoryView::Instance()) inventory->Hide();
    if (!workTaskProgression.Find()) return;
    // The label is filled in before the target is set, and a missing healer leaves the name blank.
    workTaskProgression.SetLabel(CharacterHealingState::Label, healer ? healer->PlayerName() : std::string());
    workTaskProgression.SetTarget(HealingTarget());
}

void CharacterBehaviour::RecieveStopHealing(CharacterBehaviour* healer) {
    // Cleared whoever the healer is; the argument only serves to leave the panel alone after a
    // self-heal, as at the start.
    healActor = nullptr;
    if (!ControlEnabled() || healer == this) return;
    workTaskProgression.SetTarget(nullptr);
}

// ---- movement and control -----------------------------------------------------------------------

void CharacterBehaviour::SetMovement(CharacterMovement characterMovement) {
    movement.SetValue(characterMovement);
    if (auto* body = Body()) body->SetMovement(characterMovement);
    CurrentInput().Movement = static_cast<std::int32_t>(characterMovement);
    if (ControlEnabled())
        if (auto* view = InGameInputView::Instance()) view->SetMovement(characterMovement);
}

// Goes through the input view and does not call SetMovement itself. Only Sneak and Walk are
// changed to Run; other modes stay as they are.
void CharacterBehaviour::StandUpAndRun() {
    if (!ControlEnabled()) return;
    auto* view = InGameInputView::Instance();
    if (!view) return;
    if (Movement() == CharacterMovement::Sneak || Movement() == CharacterMovement::Walk)
        view->SetMovement(CharacterMovement::Run);
}

// The event goes out on every copy, while standing up happens only where the local player controls
// the character.
void CharacterBehaviour::Attacked(CharacterBehaviour* from) {
    StandUpAndRun();
    onAttacked.OnNext(from);
}

void CharacterBehaviour::Alert() { onAlert.OnNext(Unit{}); }

// ---- perception, silhouettes and stealth --------------------------------------------------------

std::shared_ptr<CharacterBodySilhouette> CharacterBehaviour::ApplySilhouette(CharacterBehaviour* from, const Color& color, float time) {
    if (IsSurvivor() && from && !from->IsSurvivor()) VocalizeFoundedEnemy(from);
    auto* body = Body();
    if (!body) return nullptr;
    return body->ApplySilhouette(from, color, time);
}

// Two conditions are needed because the local controller exists apart from the control flag;
// without either, the call does nothing.
void CharacterBehaviour::VocalizeFoundedEnemy(CharacterBehaviour* from) {
    if (ControlEnabled() && localController) localController->FoundedEnemy(from);
}

void CharacterBehaviour::DisableAllSilhouette() {
    if (auto* body = Body()) body->DisableAllSilhouette();
}

void CharacterBehaviour::DetectedBySensing(float time) {
    // Stealth is barred for the same time that is announced. The event goes out even for
    // characters without a stealth part.
    if (stealth) stealth->Forbidden(time);
    onSilhouetteDetected.OnNext(time);
}

void CharacterBehaviour::UndetectedBySensing() { onSilhouetteUndetected.OnNext(Unit{}); }

void CharacterBehaviour::RevealStealth() {
    if (stealth) stealth->Revealed();
}

void CharacterBehaviour::EnterStealthArea() {
    if (stealth) stealth->EnterStealthArea();
}

void CharacterBehaviour::ExitStealthArea() {
    if (stealth) stealth->ExitStealthArea();
}

void CharacterBehaviour::FeelKillerAction(const CharacterBehaviour* killer, bool ignoreDistance) {
    if (!IsSurvivor() || !ControlEnabled()) return;
    // With ignoreDistance set the killer is not looked at and may be null. Otherwise a null killer
    // counts as out of range and nothing is published.
    if (ignoreDistance || GetIsInEnemyWiffDetectionRange(killer)) onFeelKillerAction.OnNext(Unit{});
}

void CharacterBehaviour::FeelKillerPoem(const CharacterBehaviour* killer, const std::string& poem, bool ignoreDistance) {
    if (!IsSurvivor() || !ControlEnabled()) return;
    if (ignoreDistance || GetIsInEnemyWiffDetectionRange(killer)) onFeelKillerPoem.OnNext(poem);
}

bool CharacterBehaviour::GetIsInEnemyWiffDetectionRange(const CharacterBehaviour* enemy) const {
    if (!enemy) return false;
    float range = GameSetting::EnemyWhiffDetectionRange();
    // Squared lengths are compared to save a square root. With a range of 10, an enemy offset by
    // (6, 0, 8) gives 100 <= 100 and is still inside; height counts as well.
    return (enemy->transform()->position() - transform()->position()).sqrMagnitude() <= range * range;
}

void CharacterBehaviour::InvokeSensing() {
    if (ControlEnabled() && localController) localController->InvokeSensing();
}

void CharacterBehaviour::UpdateBgm() {
    if (ControlEnabled() && localController) localController->UpdateBgm();
}

void CharacterBehaviour::RevealTarget(CharacterBehaviour* target, float duration) {
    onRevealTarget.OnNext(RevealRequest{target, duration});
}

// ---- possession, transformation, mimic and offensive --------------------------------------------

void CharacterBehaviour::TriggerPossession() {
    if (!ControlEnabled() || !sensor) return;
    auto* target = sensor->PossessionTarget();
    // The sensor may still hold a target that has died since, so this is checked at the moment of
    // the press.
    if (!target || target->IsDeadOrDying()) return;
    onRequestPossession.OnNext(target);
}

void CharacterBehaviour::SetPossessed(bool value) {
    isPossessed.SetValue(value);
    // Not every body can show possession. A missing body and one without the interface both end up
    // as null here, and the flag set above remains valid without a change of look.
    auto* possessionable = dynamic_cast<IPossessionableBody*>(Body());
    if (!possessionable) return;
    if (IsPossessed())
        possessionable->SetPossessionLook();
    else
        possessionable->ResetPossessionLook();
}

void CharacterBehaviour::RequestReleasePossession() { onRequestReleasePossession.OnNext(Unit{}); }
void CharacterBehaviour::RequestImmortalTransform() { onRequestImmortalTransform.OnNext(Unit{}); }
void CharacterBehaviour::RequestReleaseImmortalTransform() { onRequestReleaseImmortalTransform.OnNext(Unit{}); }
void CharacterBehaviour::RequestMimicTransform() { onRequestMimicTransform.OnNext(Unit{}); }
void CharacterBehaviour::RequestReleaseMimicTransform() { onRequestReleaseMimicTransform.OnNext(Unit{}); }
void CharacterBehaviour::RequestMimicOffensive() { onRequestOffensive.OnNext(Unit{}); }

void CharacterBehaviour::InvokeReleaseMimic() {
    if (ControlEnabled() && localController) localController->InvokeReleaseMimic();
}

// Publishes the target's character and skin, not the target itself. Nothing happens without a
// sensed target, while a copy is already held, or if the target is in stealth.
void CharacterBehaviour::CopyMimicTarget() {
    auto* target = sensor ? sensor->MimicTarget() : nullptr;
    if (!target || HasMimicTarget() || target->IsStealth()) return;
    onCopyMimicTarget.OnNext(target->CharacterWithSkin);
}

// The survivors now see the character as the killer.
void CharacterBehaviour::SetOffensive() {
    IsOffensive = true;
    if (auto* current = CharacterTrackable) {
        // The old tracker is switched off but stays on the object. The killer's tracker is a
        // second component, and CharacterTrackable has to point to it so that later code works on
        // the active one. A character without a tracker gets none here.
        current->enabledTrack = false;
        auto* killerTracker = current->gameObject()->AddComponent<Battle::CharacterTrackable>();
        CharacterTrackableFactory::AttachKillerTracker(*killerTracker, this);
        CharacterTrackable = killerTracker;
    }
    // The button has done its work and is disabled, but only on the screen of the player who
    // drives the character.
    if (ControlEnabled())
        if (auto* view = InGameInputView::Instance()) view->EnableButton(ButtonActionType::Offensive, false);
}

// ---- watching, camera, requests -----------------------------------------------------------------

void CharacterBehaviour::StartWatcher() { onStartWatcher.OnNext(Unit{}); }
void CharacterBehaviour::StopWatcher() { onStopWatcher.OnNext(Unit{}); }
void CharacterBehaviour::StopCameraFollowing() { onStopCameraFollowing.OnNext(Unit{}); }
void CharacterBehaviour::RequestSensing() { onRequestSensing.OnNext(Unit{}); }

void CharacterBehaviour::RequestSpawnEffectVolume(const std::string& id, const Vector3& position,
                                                  const Quaternion& rotation) {
    onRequestedSpawnEffectVolume.OnNext(SpawnEffectVolumeRequest{id, position, rotation});
}

void CharacterBehaviour::RequestSpawnMob(const std::string& id, const Vector3& position, float stunTime) {
    onRequestedSpawnMob.OnNext(SpawnMobRequest{id, position, stunTime});
}

void CharacterBehaviour::Call() { onCall.OnNext(Unit{}); }
// Publishes the same event as walking into an exit, but without the survivor check made there.
void CharacterBehaviour::Escape() { onExit.OnNext(Unit{}); }

void CharacterBehaviour::RequestApproachingCandidate(CharacterBehaviour* candidate) {
    onRequestApproachingCandidate.OnNext(candidate);
}

void CharacterBehaviour::GiveUpApproachingCandidate() { onGiveUpApproachingCandidate.OnNext(Unit{}); }

void CharacterBehaviour::SetApproachingCandidate(CharacterBehaviour* candidate) {
    // Characters without a brain ignore the candidate.
    if (auto* brain = Brain()) brain->SetApproachingCandidate(candidate);
}

// Restrictions add up, so several sources can hold one at the same time: after two adds and one
// remove the character is still restricted, and the second remove frees it.
void CharacterBehaviour::AddAttackRestriction() {
    attackRestriction.emplace_back();
    isAttackRestricted.SetValue(!attackRestriction.empty());
}

void CharacterBehaviour::RemoveAttackRestriction() {
    // Each remove needs an earlier add; an unpaired one throws instead of passing unnoticed.
    if (attackRestriction.empty()) throw std::invalid_argument("RemoveAttackRestriction without a restriction");
    // The entries are interchangeable, so it does not matter which one goes.
    attackRestriction.erase(attackRestriction.begin());
    isAttackRestricted.SetValue(!attackRestriction.empty());
}

// ---- emergency ----------------------------------------------------------------------------------

namespace {

// The check of this character that has not been destroyed yet (a destroyed one lingers to the
// end of its frame).
EmergencyChecker* LiveEmergencyChecker(const Platform::Core::GameObject& object) {
    for (auto* checker : object.GetComponents<EmergencyChecker>())
        if (!checker->IsDestroyRequested()) return checker;
    return nullptr;
}

}  // namespace

// One check at a time: a second press while one runs would push the character from two checks
// and send two verdicts; a finished check that has had no answer yet makes room for the new one.
void CharacterBehaviour::RequestEmergency() {
    if (!ControlEnabled()) return;
    if (auto* running = LiveEmergencyChecker(*gameObject())) {
        if (running->IsChecking()) return;
        // The destroyed check remains among the components until the frame ends, next to the new
        // one. LiveEmergencyChecker skips it, so later calls find the new check.
        Destroy(running);
    }
    auto* checker = gameObject()->AddComponent<EmergencyChecker>();
    // The subscription belongs to the checker, not to the character, so it ends with that check
    // and does not pile up over repeated requests. It is made before StartCheck so that a result
    // given during the start is not missed.
    Platform::Reactive::AddTo(checker->OnFinish().Subscribe([this](EmergencyCheckResult result) {
        onRequestEmergency.OnNext(result);
    }), checker);
    // Passes on the waiting time that the last ResultEmergency stored.
    checker->StartCheck(this, ForbiddenRequestEmergencySec);
}

void CharacterBehaviour::ResultEmergency(bool isWarp, std::int32_t forbiddenSec, const Vector3& spawnPt) {
    // The waiting time and the moment of the answer are recorded on every copy; the warp and the
    // clean-up below are left to the player in control.
    ForbiddenRequestEmergencySec = forbiddenSec;
    // The stage is the scene the battle runs in from its first frame, so game time stands for it.
    RequestEmergencyTime = Platform::Core::Time::time();
    if (!ControlEnabled()) return;
    if (isWarp) {
        // The controller is off while the position is written and on again afterwards, whatever
        // its state was before.
        if (characterController) characterController->SetEnabled(false);
        transform()->SetPosition(spawnPt);
        if (characterController) characterController->SetEnabled(true);
    }
    // The check is removed whether or not the character was warped, so the next request does not
    // find it.
    if (auto* checker = LiveEmergencyChecker(*gameObject())) Destroy(checker);
}

}  // namespace Orvik::Battle
