#include "src/network/match/ServerTemplates.h"

#include <memory>
#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/network/NetworkScenes.h"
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

}  // namespace

void ServerTemplates::Register() {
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
    // Restored only while the network's own template is still registered.
    if (auto plain = ServerTemplatesPlain(); plain && TemplateRegistry::Find(NetworkScenes::ServerTemplate))
        TemplateRegistry::Register(NetworkScenes::ServerTemplate, plain);
    ServerTemplatesPlain() = nullptr;
}

}  // namespace Orvik::Network
