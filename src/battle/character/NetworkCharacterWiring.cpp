#include <algorithm>
#include <memory>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviourHealingTarget.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/network/OrvikNetwork.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Battle {

namespace {

using Platform::Reactive::Unit;

NetworkCharacter* NetworkCharacterOf(const CharacterBehaviour* behaviour) {
    return behaviour ? behaviour->GetComponent<NetworkCharacter>() : nullptr;
}

}  // namespace

std::pair<Platform::Realtime::NetworkObject*, std::int32_t> NetworkCharacter::ContextualTargetAddress(
    IContextualActionTarget* target) {
    auto* root = target ? target->ObjectRoot() : nullptr;
    auto* object = root ? root->GetComponent<Platform::Realtime::NetworkObject>() : nullptr;
    if (!object) return {nullptr, -1};
    auto targets = root->GetComponentsInChildren<IContextualActionTarget>(true);
    auto found = std::find(targets.begin(), targets.end(), target);
    if (found == targets.end()) return {nullptr, -1};
    return {object, static_cast<std::int32_t>(found - targets.begin())};
}

IContextualActionTarget* NetworkCharacter::ContextualTargetAt(Platform::Realtime::NetworkObject* root, std::int32_t index) {
    if (!root || index < 0) return nullptr;
    auto targets = root->gameObject()->GetComponentsInChildren<IContextualActionTarget>(true);
    return index < static_cast<std::int32_t>(targets.size()) ? targets[static_cast<std::size_t>(index)] : nullptr;
}

void NetworkCharacter::Wire() {
    auto* behaviour = CharacterBehaviour();
    auto keep = [this](Platform::Reactive::DisposablePtr d) { Platform::Reactive::AddTo(d, this); };

    // 2, 3
    keep(isLocalControlled.Subscribe([behaviour](bool value) { behaviour->EnableLocalControl(value); }));
    auto* network = Network();
    if (network && network->IsMultipleClient) {
        keep(isLocalControlled.Subscribe([this, behaviour](bool) {
            auto* body = behaviour->Body();
            auto* material = body ? body->CharacterBodyMaterial() : nullptr;
            if (!material) return;
            Platform::Math::Color color = HasInputAuthority() ? Platform::Math::Color(1, 1, 1, 1)
                                          : IsOnHost()        ? Platform::Math::Color(0, 0, 1, 1)
                                                              : Platform::Math::Color(1, 0, 0, 1);
            material->SetMaterialColor(color);
        }));
    }
    // 4
    keep(isBrainEnabled.Subscribe([behaviour](bool value) {
        if (value) behaviour->StartAI();
        else behaviour->StopAI();
    }));
    // 15: the request travels to the host, whose game logic decides it.
    keep(behaviour->OnRequestPossession().Subscribe([this](Battle::CharacterBehaviour* target) {
        if (IsOrigin()) RPC_C2S_RequestPossession(NetworkCharacterOf(target));
    }));
}

}  // namespace Orvik::Battle
