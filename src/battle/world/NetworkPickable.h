#pragma once
#include <cstdint>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/SpawnNotices.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class NetworkCharacter;
class PickableBehaviour;

// The replicated twin of a pickable. Spawned by the host during the battle: every peer reports its
// copy, and once all have, the host sends the item to load.
class NetworkPickable : public Network::AbstractOrvikNetworkBehaviour {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;
    static constexpr const char* TemplateAddress = "Assets/Orvik/Network/NetworkPickable.prefab";

    // Out of line: the catcher's call needs the whole character type.
    NetworkPickable();
    NetworkPickable(const NetworkPickable& other);
    ~NetworkPickable() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A network object with a pickable, as the host spawns it.
    static void RegisterTemplate();
    static void UnregisterTemplate();

    // The pickable on the same object when not set.
    PickableBehaviour* pickable = nullptr;
    PickableBehaviour* Pickable() const;

    bool IsInitialized() const { return isInitialized_; }
    // Host: the peers whose copy exists, each once, by the notice's verified sender; replayed.
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const { return spawnNotices_.OnSpawned(); }

    // Host: every peer loads the item into its copy.
    void LoadItem(const std::string& itemMasterId, std::int32_t useCount, std::int32_t maxUseCount, bool showDropEffect) {
        RPC_S2C_LoadItem(itemMasterId, useCount, maxUseCount, showDropEffect);
    }
    // Host: every peer takes the pickable away toward the catcher.
    void PickAndDestroy(NetworkCharacter* catcher);

    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", Sources::All,
                                                             Targets::StateAuthority, &NetworkPickable::OnNotifySpawned};
    Platform::Realtime::Rpc<std::string, std::int32_t, std::int32_t, bool> RPC_S2C_LoadItem{
        this, "RPC_S2C_LoadItem", Sources::StateAuthority, Targets::All, &NetworkPickable::OnLoadItem};
    Platform::Realtime::Rpc<NetworkCharacter*> RPC_S2C_PicAndDestroy{
        this, "RPC_S2C_PicAndDestroy", Sources::StateAuthority, Targets::All, &NetworkPickable::OnPicAndDestroy};

    void Spawned() override;

private:
    void OnNotifySpawned(const Info& info, PlayerRef player);
    void OnLoadItem(std::string itemMasterId, std::int32_t useCount, std::int32_t maxUseCount, bool showDropEffect);
    void OnPicAndDestroy(NetworkCharacter* catcher);

    bool isInitialized_ = false;
    SpawnNotices spawnNotices_;
};

}  // namespace Orvik::Battle
