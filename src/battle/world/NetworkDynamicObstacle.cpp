/*
 * Builds the template of a networked obstacle and runs its start in two steps. On spawn a peer
 * reports its copy to the state authority and buries its obstacle; a later remote call from the
 * authority sets the copies moving.
 */
#include "src/battle/world/NetworkDynamicObstacle.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/world/DynamicObstacleBehaviour.h"

namespace Orvik::Battle {

void NetworkDynamicObstacle::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("NetworkDynamicObstacle");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        root->AddComponent<NetworkDynamicObstacle>();
        return root;
    });
}

void NetworkDynamicObstacle::RemapReferences(const Platform::Core::CloneMap& map) { behaviour = map.Map(behaviour); }

DynamicObstacleBehaviour* NetworkDynamicObstacle::Obstacle() const {
    // Looked up on each call and not stored, so a component added after the spawn is still found.
    return behaviour ? behaviour : (gameObject() ? gameObject()->GetComponent<DynamicObstacleBehaviour>() : nullptr);
}

void NetworkDynamicObstacle::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

void NetworkDynamicObstacle::Spawned() {
    auto* runner = Runner();
    const auto local = runner ? runner->LocalPlayer() : PlayerRef{};
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    RPC_C2S_NotifySpawned(local);
    buried_ = true;
    if (auto* obstacle = Obstacle()) obstacle->BuryInToGround();
}

void NetworkDynamicObstacle::OnNotifySpawned(const Info& info, PlayerRef player) {
    Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
    spawnNotices_.Notice(info, player);
}

void NetworkDynamicObstacle::OnMoveStart() {
    Logger().Log("RPC_S2C_MoveStart " + (gameObject() ? gameObject()->name() : std::string()));
    // Both flags change before Move and the event, so a subscriber to OnMoveStarted already reads
    // Buried() as false and Moving() as true. They change even when there is no obstacle to move.
    buried_ = false;
    moving_ = true;
    if (auto* obstacle = Obstacle()) obstacle->Move();
    onMoveStarted_.OnNext(Platform::Reactive::Unit{});
}

}  // namespace Orvik::Battle
