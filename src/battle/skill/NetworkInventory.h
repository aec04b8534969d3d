#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/network/AbstractNetworkInventory.h"
#include "src/network/NetworkGuid.h"

namespace Platform::Realtime {
class NetworkObject;
}

namespace Orvik::Battle {

class IInGameItem;

// The networked twin of a character's battle inventory. Only the host adds and removes items, by
// calls that every peer, the host included, carries out on its own copy, so an item has the same id
// everywhere and later calls can name it. A count changed on one peer goes through the host to the
// others. Each copy carries out the calls in the order they arrived, also while an added item is
// still loading its record.
class NetworkInventory : public Network::AbstractNetworkInventory {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;

    NetworkInventory() = default;
    NetworkInventory(const NetworkInventory& other) : AbstractNetworkInventory(other) {}

    Battle::InGameInventory inventory;

    Battle::InGameInventory& InGameInventory() { return inventory; }
    // Host: the peers whose copy has spawned, each once, as the transport names the sender;
    // replayed to late subscribers.
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const override { return onSpawned_; }

    // Host: announces the item; every peer builds its own from the announcement.
    void Add(const IInGameItem& item);
    void Remove(const std::string& itemId);
    void AddNewItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData, std::int32_t useCount,
                    std::int32_t maxUseCount) override;

    // The object of the character holding this inventory. On the host only its input authority (or
    // the host itself) may change counts; until it is set, only the host may.
    void SetHolder(Platform::Realtime::NetworkObject* holder);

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
    Platform::Realtime::Rpc<PlayerRef, Guid, std::int32_t> RPC_C2S_NotifyItemUseCountChange{
        this, "RPC_C2S_NotifyItemUseCountChange", Sources::All, Targets::StateAuthority,
        &NetworkInventory::OnNotifyItemUseCountChange};
    Platform::Realtime::Rpc<PlayerRef, Guid, std::int32_t> RPC_S2C_ItemUseCountChange{
        this, "RPC_S2C_ItemUseCountChange", Sources::StateAuthority, Targets::All,
        &NetworkInventory::OnItemUseCountChange};

    void Spawned() override;

private:
    enum class MessageKind { AddItem, RemoveItem, NotifyItemUseCountChange, ItemUseCountChange };
    struct Message {
        MessageKind kind = MessageKind::AddItem;
        Guid itemId;
        Guid itemMasterId;
        std::int32_t useCount = 0;
        std::int32_t maxUseCount = 0;
        PlayerRef player;
        bool fromHost = false;
    };

    void OnNotifySpawned(const Info& info, PlayerRef playerRef);
    void OnAddItem(Guid itemId, Guid itemMasterId, std::int32_t useCount, std::int32_t maxUseCount);
    void OnRemoveItem(Guid itemId);
    void OnNotifyItemUseCountChange(const Info& info, PlayerRef playerRef, Guid itemId, std::int32_t itemUseCount);
    void OnItemUseCountChange(PlayerRef playerRef, Guid itemId, std::int32_t itemUseCount);

    // Carries the message out now when nothing waits before it, else after what waits.
    void Enqueue(Message message);
    void Carry(const Message& message);
    void AddLoaded(std::shared_ptr<IInGameItem> item);
    void RelayUseCount(const Message& message);
    PlayerRef LocalPlayer() const;
    static Platform::Async::Task<> Drain(Platform::Core::Ref<NetworkInventory> owner);

    Platform::Reactive::ReplaySubject<PlayerRef> onSpawned_;
    std::set<PlayerRef> spawnedPlayers_;
    std::deque<Message> pending_;
    bool draining_ = false;
    Platform::Core::Ref<Platform::Realtime::NetworkObject> holder_;
};

}  // namespace Orvik::Battle
