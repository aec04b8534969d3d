#include "src/network/match/ServerTemplates.h"

#include <memory>
#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/InGameSituation.h"
#include "src/network/NetworkScenes.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"

namespace Orvik::Network {
namespace {

using Platform::Assets::TemplateRegistry;

// The server template as the network registered it, kept to restore on Unregister.
TemplateRegistry::Builder& ServerTemplatesPlain() {
    static TemplateRegistry::Builder plain;
    return plain;
}

// The template registered at the address now, or none: an address nobody registered leaves the
// server's field empty, and the spawns that need it fail with that.
std::shared_ptr<Platform::Core::GameObject> ServerTemplatesFind(const char* address) {
    auto builder = TemplateRegistry::Find(address);
    return builder ? builder() : nullptr;
}

// A battle character: its behaviour with capsule, agent (off until placed), eye, body and voice, and
// its network face; on the character layer, so the capsule passes through its own body's hit volumes.
std::shared_ptr<Platform::Core::GameObject> ServerTemplatesCharacter() {
    auto root = Platform::Core::GameObject::CreateTemplate("NetworkCharacter");
    root->SetLayer(Platform::Core::LayerMask::Character);
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(ServerTemplates::NetworkCharacterTemplate);
    auto* character = root->AddComponent<Battle::CharacterBehaviour>();
    character->characterController = root->AddComponent<Platform::Physics::CharacterController>();
    auto* agent = root->AddComponent<Platform::Navigation::NavMeshAgent>();
    agent->SetEnabled(false);
    character->navMeshAgent = agent;
    // The eye's aim assist keeps its default reach.
    character->characterEye = root->AddComponent<Battle::CharacterEye>();
    character->composition = root->AddComponent<Battle::CharacterComposition>();
    root->AddComponent<Battle::CharacterInGameVoiceController>();
    root->AddComponent<Battle::NetworkCharacter>();
    return root;
}

std::shared_ptr<Platform::Core::GameObject> ServerTemplatesInventory() {
    auto root = Platform::Core::GameObject::CreateTemplate("NetworkInventory");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(ServerTemplates::NetworkInventoryTemplate);
    root->AddComponent<Battle::NetworkInventory>();
    return root;
}

}  // namespace

void ServerTemplates::Register() {
    TemplateRegistry::Register(NetworkCharacterTemplate, ServerTemplatesCharacter);
    TemplateRegistry::Register(NetworkInventoryTemplate, ServerTemplatesInventory);
    auto plain = TemplateRegistry::Find(NetworkScenes::ServerTemplate);
    if (!plain) return;
    if (!ServerTemplatesPlain()) ServerTemplatesPlain() = plain;
    TemplateRegistry::Register(NetworkScenes::ServerTemplate, [plain = ServerTemplatesPlain()] {
        auto root = plain();
        if (auto* server = root ? root->GetComponent<OrvikServer>() : nullptr) {
            server->NetworkCharacterTemplate = ServerTemplatesFind(NetworkCharacterTemplate);
            server->NetworkInventoryTemplate = ServerTemplatesFind(NetworkInventoryTemplate);
            server->NetworkPickableTemplate = ServerTemplatesFind(Battle::NetworkPickable::TemplateAddress);
            server->NetworkInGameSituationTemplate = ServerTemplatesFind(Battle::NetworkInGameSituation::TemplateAddress);
            server->NetworkEffectVolumeTemplate = ServerTemplatesFind(Battle::NetworkEffectVolume::TemplateAddress);
        }
        return root;
    });
}

void ServerTemplates::Unregister() {
    TemplateRegistry::Unregister(NetworkCharacterTemplate);
    TemplateRegistry::Unregister(NetworkInventoryTemplate);
    // Restored only while the network's own template is still registered.
    if (auto plain = ServerTemplatesPlain(); plain && TemplateRegistry::Find(NetworkScenes::ServerTemplate))
        TemplateRegistry::Register(NetworkScenes::ServerTemplate, plain);
    ServerTemplatesPlain() = nullptr;
}

}  // namespace Orvik::Network
