#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/CharacterStateTarget.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::Battle {

class IContextualActionTarget;
class InGameCharacterInput;
class PossessionTimer;

// What a contextual target is, as far as the states that act on one care.
enum class ContextualTargetKind { None, LockDeviceTerminal, Character, ItemBox, Other };

// What the weapon's attached item tells aimed firing.
struct AttachedWeaponItemInfo {
    std::int32_t BulletCount = 0;
    bool CanAutoFire = false;
};

// The character as its state machine and its states see it. The character implements it; the
// members mirror the character's own calls, the body's and weapon's ones are asked through it.
class ICharacterStateContext {
public:
    virtual ~ICharacterStateContext() = default;

    // ---- what the machine reads before a change ----
    virtual IContextualActionTarget* ContextualActionTarget() const = 0;
    virtual ContextualTargetKind ContextualTargetKindOf(const IContextualActionTarget* target) const = 0;
    virtual bool IsUnlockRestricted() const = 0;

    // ---- the character ----
    virtual MasterData::InGameCharacterRole StateRole() const = 0;
    virtual bool ControlEnabled() const = 0;
    virtual InGameCharacterInput& CurrentInput() const = 0;
    virtual void Move(const InGameCharacterInput& input, float deltaTime) = 0;
    virtual void DoNotMove(const InGameCharacterInput& input, float deltaTime) = 0;
    virtual void StopAI() = 0;
    virtual void SetState(CharacterStateType stateType) = 0;
    virtual CharacterMovement Movement() const = 0;
    virtual void SetMovement(CharacterMovement characterMovement) = 0;
    virtual std::int32_t ActualHp() const = 0;
    virtual bool Attacking() const = 0;
    virtual void SetAttacking(bool value) = 0;
    virtual bool IsAimingRequired() const = 0;
    virtual bool IsAttackRestricted() const = 0;
    virtual void UpdateFocus() = 0;
    // The FocusTime of the eye's current focus, 0 without one.
    virtual float CurrentFocusTime() const = 0;
    virtual void StandUpAndRun() = 0;
    virtual void TriggerPossession() = 0;

    // ---- possession, transformation and offensive ----
    // The character the host made this one's possession target; empty without one.
    virtual CharacterStateTarget StatePossessionTarget() const = 0;
    virtual Platform::Math::Vector3 StatePosition() const = 0;
    virtual void Teleport(const Platform::Math::Vector3& pos) = 0;
    // Never null; counts laps only once activated.
    virtual PossessionTimer* StatePossessionTimer() const = 0;
    virtual void SuspendControl() = 0;
    virtual void ResumeControl() = 0;
    virtual bool StateDespawnOnReleasePossession() const = 0;
    // The id of the first inventory item made from the mimic weapon's record; none without one.
    virtual std::optional<std::string> MimicWeaponItemId() const = 0;
    virtual void SetOffensive() = 0;
    virtual void ChangeCurrentItem(const std::string& value) = 0;

    // ---- the held weapon ----
    virtual bool HasWeapon() const = 0;
    // Sets the held trigger input of the weapon.
    virtual void WeaponInput(bool trigger) = 0;
    // The weapon's attached item; none when the weapon has none.
    virtual std::optional<AttachedWeaponItemInfo> AttachedWeaponItem() const = 0;

    // ---- the HUD and settings ----
    // The on-screen pad takes the character's layout (its VirtualPadLayoutId).
    virtual void SetVirtualPadLayout() = 0;
    virtual bool AutoFireEnabled() const = 0;
    virtual float AutoFireFocusTime() const = 0;

    // ---- the body; each call does nothing when there is no body of that kind ----
    virtual void ShowBody() = 0;
    virtual void BodyDying() = 0;
    virtual bool BodyIsCurrentActionEnd() const = 0;
    virtual bool BodyIsIKEnabled() const = 0;
    virtual bool BodyIsReadyFireRotaion() const = 0;
    // Plays the survivor body's get-up; false when the body is no survivor body.
    virtual bool BodyGetUp() = 0;
    // Starts a killer body's transformation reset without waiting; false for other bodies.
    virtual bool BodyResetKillerTransformationAnimation() = 0;
    // Body sequences answer none when the body is not of their kind; otherwise the started
    // sequence, which the caller awaits or forgets.
    using BodySequence = std::optional<Platform::Async::Task<>>;
    // The immortal-killer body's release.
    virtual BodySequence BodyPlayImmortalKillerReleaseAnimation(Platform::Async::CancellationToken cancellation) = 0;
    // The killer body's possession sequence, aimed at the target's body.
    virtual BodySequence BodyPlayPossessionAnimation(ICharacterStateContext& target,
                                                     Platform::Async::CancellationToken cancellation) = 0;
    virtual BodySequence BodyResetPossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual BodySequence BodyPlayKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual BodySequence BodyPlayImmortalKillerTransformationAnimation(Platform::Async::CancellationToken cancellation) = 0;
    // The survivor body's sequences.
    virtual bool BodyIsSurvivor() const = 0;
    virtual BodySequence BodyPlayMimicPossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual BodySequence BodyPlayReleasePossessionAnimation(Platform::Async::CancellationToken cancellation) = 0;
    virtual BodySequence BodySetOffensive(bool value, Platform::Async::CancellationToken cancellation) = 0;
    // Ends a stunnable body's stun pose.
    virtual void BodyStunEnd() = 0;

    // ---- dying, stun and escape ----
    // Fires on every peer when another character starts healing this one.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> StateOnReceiveHealing() const = 0;
    // Open and close the stage's spectator view, which follows these events.
    virtual void StartWatcher() = 0;
    virtual void StopWatcher() = 0;
    virtual bool CharacterWatcherActive() const = 0;
    // Queues the loading of the default weapon.
    virtual void LoadDefaultWeapon() = 0;
    virtual void HideBody() = 0;
    // Ends an attacker body's melee.
    virtual void BodyMeleeEnd() = 0;
    // Starts a stunnable body's stun pose; survivor and immortal-killer bodies are stunnable.
    virtual void BodyStun() = 0;
    // The on-screen pad takes the character's dying layout (its DyingVirtualPadLayoutId).
    virtual void SetDyingVirtualPadLayout() = 0;
    // The input view's movement mode, visibility and buttons.
    virtual void InputViewSetMovement(CharacterMovement movement) = 0;
    virtual void ShowInputView() = 0;
    virtual void HideInputView() = 0;
    virtual void EnableInputButton(ButtonActionType actionType, bool value) = 0;
    // The inventory view lets go of its selected item.
    virtual void DeselectInventoryItem() = 0;
};

}  // namespace Orvik::Battle
