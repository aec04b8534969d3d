#include "src/battle/world/ItemBoxBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"

namespace Orvik::Battle {

ItemBoxBehaviour::ItemBoxBehaviour(const ItemBoxBehaviour& other)
    : Behaviour(other),
      maxProgress(other.maxProgress),
      itemMaster(other.itemMaster),
      useCount(other.useCount),
      spawnPosition(other.spawnPosition),
      lockDevice(other.lockDevice) {}

void ItemBoxBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    spawnPosition = map.Map(spawnPosition);
    lockDevice = map.Map(lockDevice);
}

void ItemBoxBehaviour::Awake() {
    if (!lockDevice) return;
    isSealed = true;
    subscriptions.Add(lockDevice->OnPlayUnSealingTimeline().Subscribe(
        [this](Platform::Reactive::Unit) { isSealed = false; }));
}

void ItemBoxBehaviour::OnDestroy() { subscriptions.Dispose(); }

std::string ItemBoxBehaviour::ActionName() const { return "ItemBoxContextualAction"; }

bool ItemBoxBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    return characterBehaviour && characterBehaviour->IsSurvivor() && !isSealed && !unlocked;
}

void ItemBoxBehaviour::TryUnlock(float speed) {
    if (unlocked) return;
    progress = std::clamp(progress + Platform::Core::Time::deltaTime() * speed, 0.0f, maxProgress);
    onProgressChanged.OnNext(progress);
    if (progress >= maxProgress) Unlock();
}

void ItemBoxBehaviour::ResetProgression() {
    if (!unlocked) progress = 0.0f;
}

void ItemBoxBehaviour::ReplicateProgression(float value) {
    if (unlocked) return;
    progress = value;
    onProgressChanged.OnNext(progress);
    if (progress >= maxProgress) Unlock();
}

void ItemBoxBehaviour::Unlock() {
    if (unlocked) return;
    unlocked = true;
    progress = maxProgress;
    onUnlocked.OnNext(Platform::Reactive::Unit{});
}

}  // namespace Orvik::Battle
