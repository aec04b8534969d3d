#include "src/battle/character/NetworkCharacter.h"

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"

namespace Orvik::Battle {

void NetworkCharacter::OnInput(Platform::Realtime::NetworkInput&) {}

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
    if (body && subject) body->SetVisibilitySubject(*subject);
}

void NetworkCharacter::SetListenerCharacter(Battle::CharacterBehaviour* listener) {
    auto* character = CharacterBehaviour();
    if (auto* voice = character ? character->VoiceController() : nullptr) voice->SetListenerCharacter(listener);
}

void NetworkCharacter::Spawned() { CheckLocalControl(); }

void NetworkCharacter::FixedUpdateNetwork() { CheckLocalControl(); }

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
