#include "src/battle/skill/NetworkInventory.h"

#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameItemFactory.h"

namespace Orvik::Battle {

namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

// Builds the announced item and adds it, unless the inventory went meanwhile.
Platform::Async::Task<> AddAnnouncedItem(Platform::Core::Ref<NetworkInventory> owner, Platform::Async::CancellationToken alive,
                                         std::string itemId, std::string itemMasterId, std::int32_t useCount,
                                         std::int32_t maxUseCount) {
    auto item = co_await InGameItemFactory::Create(std::move(itemId), std::move(itemMasterId), useCount, maxUseCount);
    alive.ThrowIfCancellationRequested();
    if (auto* inventory = owner.get()) inventory->inventory.Add(std::move(item));
}

}  // namespace

void NetworkInventory::Spawned() {
    auto* runner = Runner();
    const auto local = runner ? runner->LocalPlayer() : PlayerRef{};
    const_cast<OrvikLogger&>(Logger()).SetIdentifiedColor(local.PlayerId());
    Logger().Log("Inventory spawned");
    RPC_C2S_NotifySpawned(local);
}

void NetworkInventory::Add(const IInGameItem& item) {
    RPC_S2C_AddItem(Guid::Parse(item.Id()), Guid::Parse(item.MasterId()), item.UseCount(), item.MaxUseCount());
}

void NetworkInventory::Remove(const std::string& itemId) { RPC_S2C_RemoveItem(Guid::Parse(itemId)); }

void NetworkInventory::AddNewItem(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> masterData,
                                  std::int32_t useCount, std::int32_t maxUseCount) {
    Add(*InGameItemFactory::CreateNew(std::move(masterData), useCount, maxUseCount));
}

void NetworkInventory::OnNotifySpawned(const Info& info, PlayerRef player) {
    // A peer speaks only for itself: a notice naming another player would count that player's copy
    // as spawned before it is.
    if (player != info.Source) {
        Platform::Core::Debug::LogWarning("RPC_C2S_NotifySpawned for " + player.ToString() + " from " +
                                              info.Source.ToString() + " was ignored",
                                          this);
        return;
    }
    Logger().Log("RPC_C2S_NotifySpawned " + player.ToString());
    onSpawned_.OnNext(player);
}

void NetworkInventory::OnAddItem(Guid itemId, Guid itemMasterId, std::int32_t useCount, std::int32_t maxUseCount) {
    Logger().Log("RPC_S2C_AddItem " + itemId.ToString() + " " + itemMasterId.ToString() + " " + Number(useCount) + " " +
                 Number(maxUseCount));
    AddAnnouncedItem(Platform::Core::Ref<NetworkInventory>(this), Platform::Async::GetCancellationTokenOnDestroy(this),
                     itemId.ToString(), itemMasterId.ToString(), useCount, maxUseCount)
        .Forget();
}

void NetworkInventory::OnRemoveItem(Guid itemId) {
    Logger().Log("RPC_S2C_RemoveItem " + itemId.ToString());
    inventory.Remove(itemId.ToString());
}

}  // namespace Orvik::Battle
