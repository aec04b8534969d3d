#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/network/AbstractNetworkInventory.h"
#include "src/network/NetworkGuid.h"

namespace Orvik::Battle {

class IInGameItem;

// The networked twin of a character's battle inventory. Only the host adds and removes items, by
// calls that every peer, the host included, carries out on its own copy, so an item has the same id
// everywhere and later calls can name it.
class NetworkInventory : public Network::AbstractNetworkInventory {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;

    NetworkInventory() = default;
    NetworkInventory(const NetworkInventory& other) : AbstractNetworkInventory(other) {}

    Battle::InGameInventory inventory;

    Battle::InGameInventory& InGameInventory() { return inventory; }
    // Host: the peers whose copy has spawned, each once; replayed to late subscribers.
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const override { return onSpawned_; }

    // Host: announces the item; every peer builds its own from the announcement.
    void Add(const IInGameItem& item);
    void Remove(const std::string& itemId);
    void AddNewItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData, std::int32_t useCount,
                    std::int32_t maxUseCount) override;

    // --- remote calls ---
    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;

    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", Sources::All,
                                                             Targets::StateAuthority, &NetworkInventory::OnNotifySpawned};
    Platform::Realtime::Rpc<Guid, Guid, std::int32_t, std::int32_t> RPC_S2C_AddItem{
        this, "RPC_S2C_AddItem", Sources::StateAuthority, Targets::All, &NetworkInventory::OnAddItem};
    Platform::Realtime::Rpc<Guid> RPC_S2C_RemoveItem{this, "RPC_S2C_RemoveItem", Sources::StateAuthority, Targets::All,
                                                     &NetworkInventory::OnRemoveItem};

    void Spawned() override;

private:
    void OnNotifySpawned(const Info& info, PlayerRef player);
    void OnAddItem(Guid itemId, Guid itemMasterId, std::int32_t useCount, std::int32_t maxUseCount);
    void OnRemoveItem(Guid itemId);

    Platform::Reactive::ReplaySubject<PlayerRef> onSpawned_;
};

}  // namespace Orvik::Battle
