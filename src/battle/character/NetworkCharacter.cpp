#include "src/battle/character/NetworkCharacter.h"

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/AimingPad.h"
#include "src/battle/hud/ButtonActionBits.h"
#include "src/battle/hud/InGameInputView.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"

namespace Orvik::Battle {

void NetworkCharacter::OnInput(Platform::Realtime::NetworkInput& input) {
    if (auto* character = CharacterBehaviour()) input.Set(PackInput(*character, InGameInputView::Instance()));
}

ControllerInputData NetworkCharacter::PackInput(const Battle::CharacterBehaviour& character, const InGameInputView* view) {
    ControllerInputData data;
    const auto& current = character.CurrentInput();
    data.Pitch = current.Pitch;
    data.Yaw = current.Yaw;
    data.Movement = current.Movement;
    if (view) {
        // Offensive never travels here: the view reports it on its own stream.
        ButtonActionBits buttons;
        buttons.SetJumpPressed(view->JumpPressed());
        buttons.SetAttackPressed(view->AttackPressed());
        buttons.SetRisePressed(view->RisePressed());
        buttons.SetFallPressed(view->FallPressed());
        buttons.SetPossessPressed(view->PossessPressed());
        buttons.SetSkillPressed(view->SkillPressed());
        buttons.SetMovementPressed(view->MovementPressed());
        buttons.SetInventoryPressed(view->InventoryPressed());
        buttons.SetContextualPressed(view->ContextualPressed());
        buttons.SetClosePressed(view->ClosePressed());
        buttons.SetLeftCursorMovePressed(view->LeftCursorMovePressed());
        buttons.SetUpCursorMovePressed(view->UpCursorMovePressed());
        buttons.SetDownCursorMovePressed(view->DownCursorMovePressed());
        buttons.SetRightCursorMovePressed(view->RightCursorMovePressed());
        buttons.SetFocusPressed(view->FocusPressed());
        buttons.SetDropItemPressed(view->DropItemPressed());
        buttons.SetSensingPressed(view->SensingPressed());
        buttons.SetImmortalPressed(view->ImmortalPressed());
        buttons.SetReleaseImmortalPressed(view->ReleaseImmortalPressed());
        buttons.SetMimicPressed(view->MimicPressed());
        buttons.SetReleaseMimicPressed(view->ReleaseMimicPressed());
        buttons.SetReleasePossessionPressed(view->ReleasePossessionPressed());
        buttons.SetBehindLookPressed(view->BehindLookPressed());
        buttons.SetCallPressed(view->CallPressed());
        data.ButtonBits = buttons.Bits;
        data.LStick = view->LeftStick();
        data.Movement = static_cast<std::int32_t>(view->Movement().Value());
        if (auto* pad = view->aimingPad.get()) {
            data.Pitch = pad->Pitch();
            data.Yaw = pad->Yaw();
        }
    }
    auto* body = character.Body();
    // Acceptability is asked only of a body that aims with its IK.
    data.Aiming = character.IsAimingRequired() && body && body->IsIKEnabled() && body->IsIKAcceptable();
    data.Position = character.transform()->position();
    data.Rotation = character.transform()->rotation();
    data.Velocity = character.Velocity();
    data.Grounded = body && body->Grounded;
    data.AimIKEnabled = body && body->IsIKEnabled();
    if (auto* eye = character.CharacterEyeComponent()) data.FocusPosition = eye->CurrentFocus.Position;
    return data;
}

// The peer with input authority hands the record to its character, which applies it at its next
// logic step; the host takes the pose as reported. Without a record the host publishes the pose of
// a character it drives itself.
void NetworkCharacter::ApplyInput() {
    auto* character = CharacterBehaviour();
    if (!character) return;
    ControllerInputData data;
    if (GetInput(data)) {
        if (HasInputAuthority()) character->OnInput(data);
        if (HasStateAuthority()) {
            Velocity = data.Velocity;
            Position = data.Position;
            Rotation = data.Rotation;
        }
        return;
    }
    // A remote player's character keeps its last reported pose until its next record.
    auto* object = Object();
    bool originatesHere = HasInputAuthority() || (object && object->InputAuthority() == Platform::Realtime::PlayerRef::None());
    if (HasStateAuthority() && originatesHere) {
        Velocity = character->Velocity();
        Position = character->transform()->position();
        Rotation = character->transform()->rotation();
    }
}

bool NetworkCharacter::IsSurvivor() const {
    auto* character = CharacterBehaviour();
    return character && character->IsSurvivor();
}

bool NetworkCharacter::IsInitialized() const {
    auto* character = CharacterBehaviour();
    return character && character->IsInitialized();
}

void NetworkCharacter::SetVisibilitySubject(Battle::CharacterBehaviour* subject) {
    auto* character = CharacterBehaviour();
    auto* body = character ? character->Body() : nullptr;
    if (body) body->SetVisibilitySubject(subject);
}

void NetworkCharacter::SetListenerCharacter(Battle::CharacterBehaviour* listener) {
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr) voice->SetListenerCharacter(listener);
}

void NetworkCharacter::Spawned() { CheckLocalControl(); }

void NetworkCharacter::FixedUpdateNetwork() {
    CheckLocalControl();
    ApplyInput();
}

// Told only once the character has started, so that the hub and the session, which it joins then,
// hear of it.
void NetworkCharacter::CheckLocalControl() {
    if (!HasStarted() || !IsNetworkSpawned()) return;
    bool control = HasInputAuthority();
    if (control == localControl_) return;
    localControl_ = control;
    if (control) onLocalControlActive_.OnNext(Platform::Reactive::Unit{});
}

void NetworkCharacter::Start() {
    if (auto* character = CharacterBehaviour()) {
        role_ = character->CharacterRole;
        behaviourInstanceId_ = character->GetInstanceID();
    }
    if (auto* hub = Network::BattleSession::Instance()) hub->AddCharacter(this);
    auto* network = Network();
    if (auto* session = network ? network->Session() : nullptr) session->AddCharacter(this);
    CheckLocalControl();
}

void NetworkCharacter::OnDestroy() {
    // The behaviour beside it may be gone first; what it was when last seen counts.
    if (auto* character = CharacterBehaviour(); character && !character->IsDestroyed()) role_ = character->CharacterRole;
    auto* hub = Network::BattleSession::Instance();
    if (hub && behaviourInstanceId_) hub->RemoveCharacter(*role_, *behaviourInstanceId_);
}

}  // namespace Orvik::Battle
