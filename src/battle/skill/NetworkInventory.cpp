/*
 * Keeps each peer's copy of an inventory in step through remote calls. Incoming item calls become
 * Messages that pass through Enqueue; Drain works off the queue whenever an added item has to be
 * loaded, and Carry performs the steps that need no loading. Count changes make a round trip:
 * AddLoaded reports a local change to the host, RelayUseCount checks it, and the accepted count is
 * broadcast to the copies. pending_ and draining_ together keep the arrival order.
 */
#include "src/battle/skill/NetworkInventory.h"

#include <exception>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameItemFactory.h"

namespace Orvik::Battle {

namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

}  // namespace

NetworkInventory::PlayerRef NetworkInventory::LocalPlayer() const {
    auto* runner = Runner();
    return runner ? runner->LocalPlayer() : PlayerRef{};
}

void NetworkInventory::Spawned() {
    const auto local = LocalPlayer();
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    Logger().Log("Inventory spawned");
    // Tells the host that this copy exists and can take calls; the host then publishes the sender
    // through OnSpawned.
    RPC_C2S_NotifySpawned(local);
}

// Sends only the two ids and the counts. The item passed in is not stored here; the host's own
// copy comes from the same broadcast.
void NetworkInventory::Add(const IInGameItem& item) {
    RPC_S2C_AddItem(Guid::Parse(item.Id()), Guid::Parse(item.MasterId()), item.UseCount(), item.MaxUseCount());
}

void NetworkInventory::Remove(const std::string& itemId) { RPC_S2C_RemoveItem(Guid::Parse(itemId)); }

void NetworkInventory::AddNewItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData,
                                  std::int32_t useCount, std::int32_t maxUseCount) {
    // The new item is a temporary that serves to supply an id and counts for the announcement; it
    // is gone once Add returns.
    Add(*InGameItemFactory::CreateNew(std::move(masterData), useCount, maxUseCount));
}

void NetworkInventory::SetHolder(Platform::Realtime::NetworkObject* holder) { holder_ = holder; }

void NetworkInventory::OnNotifySpawned(const Info& info, PlayerRef playerRef) {
    Logger().Log("RPC_C2S_NotifySpawned " + playerRef.ToString());
    // The transport names the sender; a peer naming another player would have that player's copy
    // counted before it exists.
    if (playerRef != info.Source)
        Platform::Core::Debug::LogWarning("RPC_C2S_NotifySpawned named " + playerRef.ToString() + " but came from " +
                                              info.Source.ToString() + "; the sender is counted",
                                          this);
    // A repeated notice from the same peer finds its entry in the set and is not published again.
    if (!spawnedPlayers_.insert(info.Source).second) return;
    onSpawned_.OnNext(info.Source);
}

void NetworkInventory::OnAddItem(Guid itemId, Guid itemMasterId, std::int32_t useCount, std::int32_t maxUseCount) {
    Logger().Log("RPC_S2C_AddItem " + itemId.ToString() + " " + itemMasterId.ToString() + " " + Number(useCount) + " " +
                 Number(maxUseCount));
    Enqueue(Message{.kind = MessageKind::AddItem,
                    .itemId = itemId,
                    .itemMasterId = itemMasterId,
                    .useCount = useCount,
                    .maxUseCount = maxUseCount,
                    .player = {}});
}

void NetworkInventory::OnRemoveItem(Guid itemId) {
    Logger().Log("RPC_S2C_RemoveItem " + itemId.ToString());
    Enqueue(Message{.kind = MessageKind::RemoveItem, .itemId = itemId, .itemMasterId = {}, .player = {}});
}

void NetworkInventory::OnNotifyItemUseCountChange(const Info& info, PlayerRef playerRef, Guid itemId,
                                                  std::int32_t itemUseCount) {
    Logger().Log("RPC_C2S_NotifyItemUseCountChange " + itemId.ToString() + " " + Number(itemUseCount));
    // A local invocation marks the host's own change, which lets RelayUseCount skip the controller
    // check.
    Enqueue(Message{.kind = MessageKind::NotifyItemUseCountChange,
                    .itemId = itemId,
                    .itemMasterId = {},
                    .useCount = itemUseCount,
                    // Relayed as the sender, whatever player it named.
                    .player = info.IsInvokeLocal ? LocalPlayer() : info.Source,
                    .fromHost = info.IsInvokeLocal});
    (void)playerRef;
}

void NetworkInventory::OnItemUseCountChange(PlayerRef playerRef, Guid itemId, std::int32_t itemUseCount) {
    // The peer that made the change has it already.
    if (playerRef == LocalPlayer()) return;
    Logger().Log("RPC_S2C_ItemUseCountChange " + itemId.ToString() + " " + Number(itemUseCount));
    Enqueue(Message{.kind = MessageKind::ItemUseCountChange, .itemId = itemId, .itemMasterId = {},
                    .useCount = itemUseCount, .player = playerRef});
}

void NetworkInventory::Enqueue(Message message) {
    // The shortcut is closed while anything waits. If a removal of item A ran while A was still
    // loading, it would find nothing, and A would then be added and stay.
    if (!draining_ && pending_.empty() && message.kind != MessageKind::AddItem) {
        Carry(message);
        return;
    }
    pending_.push_back(std::move(message));
    if (draining_) return;
    // Set before Drain starts, so messages that arrive during its run join the queue instead of
    // starting a second drain.
    draining_ = true;
    Drain(Platform::Core::Ref<NetworkInventory>(this)).Forget();
}

// Static and given a Ref because the inventory can be destroyed while an item loads; a raw this
// would then dangle in the coroutine.
Platform::Async::Task<> NetworkInventory::Drain(Platform::Core::Ref<NetworkInventory> owner) {
    for (;;) {
        auto* self = owner.get();
        if (!self) co_return;
        if (self->pending_.empty()) {
            // Cleared only with the queue empty, so the next message is free to take the shortcut
            // or start a new drain.
            self->draining_ = false;
            co_return;
        }
        // Copied and removed before it is handled, since handling can append further messages and
        // the coroutine may be suspended meanwhile.
        const Message message = self->pending_.front();
        self->pending_.pop_front();
        if (message.kind != MessageKind::AddItem) {
            self->Carry(message);
            continue;
        }
        std::shared_ptr<IInGameItem> item;
        {
            InGameItemFactory factory;
            try {
                item = co_await factory.Create(message.itemId, message.itemMasterId, message.useCount,
                                               message.maxUseCount);
            } catch (const std::exception& e) {
                // One item that cannot be made does not hold up the messages behind it.
                Platform::Core::Debug::LogException(e, owner.get());
            }
        }
        // The earlier pointer is stale after the wait, so the owner is looked up again before the
        // item is added.
        self = owner.get();
        if (!self) co_return;
        // Null after a failed creation: the message is dropped and the loop goes on with the next.
        if (item) self->AddLoaded(std::move(item));
    }
}

void NetworkInventory::AddLoaded(std::shared_ptr<IInGameItem> item) {
    const auto itemId = Guid::Parse(item->Id());
    inventory.Add(item);
    // Subscribed once the item is in the inventory. The id is captured by value so the callback
    // does not hold the item, and the subscription ends with this inventory.
    Platform::Reactive::AddTo(item->OnUseCountChange().Subscribe([this, itemId](std::int32_t value) {
        RPC_C2S_NotifyItemUseCountChange(LocalPlayer(), itemId, value);
    }),
                              this);
}

void NetworkInventory::Carry(const Message& message) {
    switch (message.kind) {
        // Additions need an awaited load, so Drain handles them itself and does not pass them
        // here.
        case MessageKind::AddItem:
            break;
        case MessageKind::RemoveItem:
            inventory.Remove(message.itemId.ToString());
            break;
        case MessageKind::NotifyItemUseCountChange:
            RelayUseCount(message);
            break;
        case MessageKind::ItemUseCountChange:
            // An item this copy no longer holds (removed meanwhile) has nothing to take.
            if (auto item = inventory.Find(message.itemId.ToString())) item->ReplicateUseCount(message.useCount);
            break;
    }
}

// Validates a reported count and broadcasts it. It does not write to the item: a peer's accepted
// count reaches the host's copy through the broadcast, while the peer that reported it ignores the
// echo.
void NetworkInventory::RelayUseCount(const Message& message) {
    // Only the host decides counts: a peer may lower the count of an item this copy holds, and only
    // for the character it controls; anything else would hand out bullets.
    const auto refuse = [&](const std::string& why) {
        Platform::Core::Debug::LogWarning("RPC_C2S_NotifyItemUseCountChange " + message.itemId.ToString() + " " +
                                              Number(message.useCount) + " from " + message.player.ToString() +
                                              " was refused: " + why,
                                          this);
    };
    if (!message.fromHost) {
        auto* holder = holder_.get();
        // With no holder set, the controller is none, which fails the test below and refuses every
        // remote change.
        const auto controller = holder ? holder->InputAuthority() : PlayerRef::None();
        if (!controller.IsValid() || controller != message.player) {
            refuse("the sender does not control the character holding this inventory");
            return;
        }
    }
    auto item = inventory.Find(message.itemId.ToString());
    if (!item) {
        refuse("no such item here");
        return;
    }
    // With a host count of 5, reports of 0 to 5 pass, while 6 and -1 are refused. An equal count
    // is accepted and broadcast again.
    if (message.useCount < 0 || message.useCount > item->UseCount()) {
        refuse("the host's count is " + Number(item->UseCount()));
        return;
    }
    RPC_S2C_ItemUseCountChange(message.player, message.itemId, message.useCount);
}

}  // namespace Orvik::Battle
