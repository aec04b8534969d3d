/*
 * Links a peer's InGameSituation to the network in both directions. On the state authority the
 * situation's events go out as two remote calls and the networked GameState; on the other peers
 * those calls and changes are fed into their own situation. Authority is tested when an event
 * fires or a call arrives, so the same subscriptions serve every peer and the authority ignores
 * its own broadcasts.
 */
#include "src/battle/world/NetworkInGameSituation.h"

#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/world/InGameSituation.h"
#include "src/data/Enum.h"

namespace Orvik::Battle {

void NetworkInGameSituation::RegisterTemplate() {
    Platform::Assets::TemplateRegistry::Register(TemplateAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("NetworkInGameSituation");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TemplateAddress);
        auto* situation = root->AddComponent<Battle::InGameSituation>();
        root->AddComponent<NetworkInGameSituation>()->inGameSituation = Platform::Core::Ref<Battle::InGameSituation>(situation);
        return root;
    });
}

void NetworkInGameSituation::UnregisterTemplate() { Platform::Assets::TemplateRegistry::Unregister(TemplateAddress); }

NetworkInGameSituation::NetworkInGameSituation(const NetworkInGameSituation& other)
    : AbstractOrvikNetworkBehaviour(other), inGameSituation(other.inGameSituation) {}

void NetworkInGameSituation::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractOrvikNetworkBehaviour::RemapReferences(map);
    // The copy constructor takes the reference as it is, still pointing at the source's situation;
    // the map exchanges it for the clone's own.
    inGameSituation = Platform::Core::Ref<Battle::InGameSituation>(map.Map(inGameSituation.get()));
}

void NetworkInGameSituation::Spawned() {
    auto* runner = Runner();
    const auto local = runner ? runner->LocalPlayer() : PlayerRef{};
    if (auto* situation = inGameSituation.get()) {
        // Every peer follows its situation; only the host's speaks to the others.
        subscriptions_.Add(situation->OnGameStarted().Subscribe([this](const Platform::Reactive::Unit&) {
            if (HasStateAuthority()) RPC_S2C_GameStart();
        }));
        subscriptions_.Add(situation->OnGameSet().Subscribe([this](SharedModels::BattleResult result) {
            // The result travels as a plain number, which is why OnGameSet checks it before
            // casting it back.
            if (HasStateAuthority()) RPC_S2C_GameSet(static_cast<std::int32_t>(result));
        }));
        subscriptions_.Add(situation->OnStateChange().Subscribe([this](Battle::GameState state) {
            if (HasStateAuthority()) GameState = state;
        }));
    } else {
        Platform::Core::Debug::LogError("NetworkInGameSituation: no situation on the object", this);
    }
    // Sent after the subscriptions, so that whatever the report sets off finds them in place. It
    // goes out even without a situation, since it says only that the copy exists.
    RPC_C2S_NotifySpawned(local);
}

void NetworkInGameSituation::Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) {
    // Cleared and not disposed, so that a later Spawned can add to the same container; OnDestroy
    // ends it for good.
    subscriptions_.Clear();
    AbstractOrvikNetworkBehaviour::Despawned(runner, hasState);
}

void NetworkInGameSituation::OnDestroy() {
    subscriptions_.Dispose();
    AbstractOrvikNetworkBehaviour::OnDestroy();
}

void NetworkInGameSituation::OnNotifySpawned(const Info& info, PlayerRef player) {
    if (spawnNotices_.Notice(info, player)) Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
}

void NetworkInGameSituation::OnGameStart() {
    // The call targets all peers, the sender included. The authority's situation has already
    // started, as its own event led to the call, and must not be started again.
    if (HasStateAuthority()) return;
    Logger().Log("RPC_S2C_GameStart");
    if (auto* situation = inGameSituation.get()) situation->GameStart();
}

void NetworkInGameSituation::OnGameSet(std::int32_t result) {
    if (HasStateAuthority()) return;
    // A cast would accept any number, so one that names no BattleResult is dropped here before it
    // reaches the situation.
    if (!EnumIsDefined<SharedModels::BattleResult>(result)) {
        Platform::Core::Debug::LogWarning("RPC_S2C_GameSet with an unknown result " + std::to_string(result) + " was ignored",
                                          this);
        return;
    }
    Logger().Log("RPC_S2C_GameSet");
    if (auto* situation = inGameSituation.get()) situation->GameSet(static_cast<SharedModels::BattleResult>(result));
}

void NetworkInGameSituation::S2C_OnGameStateChanged() {
    if (HasStateAuthority()) return;
    if (auto* situation = inGameSituation.get()) situation->ReplicateGameState(GameState.Get());
}

}  // namespace Orvik::Battle
