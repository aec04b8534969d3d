#include "src/battle/world/RockBehaviour.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/world/SplinePath.h"

namespace Orvik::Battle {

void RockBehaviour::SetPath(SplinePath* path) {
    path_ = path;
    if (path) transform()->SetPosition(path->Start());
}

void RockBehaviour::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("Rock");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        root->AddComponent<RockBehaviour>();
        return root;
    });
}

void RockBehaviour::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

}  // namespace Orvik::Battle
