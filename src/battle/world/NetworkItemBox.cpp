/*
 * Copies an item box's unlocking and progress from the host to the other peers. The host
 * subscribes to its box on spawn and writes the networked values; their callbacks pass them to the
 * other peers' boxes. The start and finish of unboxing are remote calls instead, which the host's
 * box obeys as well.
 */
#include "src/battle/world/NetworkItemBox.h"

#include "platform/core/GameObject.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/NetworkLockDevice.h"

namespace Orvik::Battle {

void NetworkItemBox::RemapReferences(const Platform::Core::CloneMap& map) { itemBox = map.Map(itemBox); }

ItemBoxBehaviour* NetworkItemBox::ItemBox() const {
    return itemBox ? itemBox : (gameObject() ? gameObject()->GetComponent<ItemBoxBehaviour>() : nullptr);
}

// Progress travels in the whole steps of NetworkLockDevice, so a change to that encoding changes
// the item box too.
float NetworkItemBox::Progress() const { return NetworkLockDevice::DecodeProgress(ProgressValue.Get()); }

void NetworkItemBox::Spawned() {
    auto* box = ItemBox();
    if (!box || !IsOnHost()) return;
    subscriptions_.Add(box->OnUnlocked().Subscribe([this](Platform::Reactive::Unit) {
        if (IsNetworkSpawned()) Unlocked.Set(true);
    }));
    subscriptions_.Add(box->OnProgressChanged().Subscribe([this](float value) {
        if (IsNetworkSpawned()) ProgressValue.Set(NetworkLockDevice::EncodeProgress(value));
    }));
}

void NetworkItemBox::Despawned(Platform::Realtime::NetworkRunner& /*runner*/, bool /*hasState*/) {
    subscriptions_.Dispose();
}

void NetworkItemBox::OnDestroy() { subscriptions_.Dispose(); }

void NetworkItemBox::OnUnlockedChanged() {
    if (IsOnHost() || !Unlocked.Get()) return;
    // Unlocking has no call of its own here: the box is brought to its full progress by the same
    // path as any other progress.
    if (auto* box = ItemBox()) box->ReplicateProgression(box->MaxProgress());
}

void NetworkItemBox::OnProgressChanged() {
    if (IsOnHost()) return;
    if (auto* box = ItemBox()) box->ReplicateProgression(Progress());
}

void NetworkItemBox::OnStartUnboxing() {
    Logger().Log("RPC_S2C_StartUnboxing");
    if (auto* box = ItemBox()) box->StartUnboxing();
}

void NetworkItemBox::OnFinishUnboxing() {
    Logger().Log("RPC_S2C_FinishUnboxing");
    if (auto* box = ItemBox()) box->FinishUnboxing();
}

}  // namespace Orvik::Battle
