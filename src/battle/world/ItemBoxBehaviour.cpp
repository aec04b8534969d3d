/*
 * Takes a box from sealed to openable to open. Awake seals a box that has a lock device and waits
 * for the device's event, whose timeline then lifts the seal. Progress comes in through TryUnlock
 * or ReplicateProgression; both lead to Unlock, which takes effect once, announces the opening and
 * arms the lid movement that Update plays out. CanInteract is where the seal is checked, while the
 * progress methods look only at the unlocked flag.
 */
#include "src/battle/world/ItemBoxBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/Trackable.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

// Progress, flags, subscriptions and lid movement stay at their defaults, so a copy of an opened
// box starts closed. A new template-set field has to be added here, and to RemapReferences too if
// it points into the cloned hierarchy.
ItemBoxBehaviour::ItemBoxBehaviour(const ItemBoxBehaviour& other)
    : Behaviour(other),
      maxProgress(other.maxProgress),
      itemMaster(other.itemMaster),
      itemMasterAddress(other.itemMasterAddress),
      useCount(other.useCount),
      spawnPosition(other.spawnPosition),
      lockDevice(other.lockDevice),
      normalBox(other.normalBox),
      sealedBox(other.sealedBox),
      unSealingTimeline(other.unSealingTimeline),
      lids(other.lids),
      openSec(other.openSec),
      openRadius(other.openRadius),
      openRadiusRatio(other.openRadiusRatio),
      onOpenedSE(other.onOpenedSE),
      onUnboxingSE(other.onUnboxingSE),
      trackable(other.trackable) {}

void ItemBoxBehaviour::RemapReferences(const Platform::Core::CloneMap& map) {
    spawnPosition = map.Map(spawnPosition);
    lockDevice = map.Map(lockDevice);
    normalBox = map.Map(normalBox);
    sealedBox = map.Map(sealedBox);
    unSealingTimeline = map.Map(unSealingTimeline);
    for (auto*& lid : lids) lid = map.Map(lid);
    onOpenedSE = map.Map(onOpenedSE);
    onUnboxingSE = map.Map(onUnboxingSE);
    trackable = map.Map(trackable);
}

void ItemBoxBehaviour::Awake() {
    if (!lockDevice) return;
    isSealed = true;
    if (normalBox) normalBox->SetActive(false);
    if (sealedBox) sealedBox->SetActive(true);
    if (trackable) trackable->SetEnable(false);
    // The sealed state is in place before this subscription because the device replays its event:
    // the handler can run inside Subscribe, and sealing afterwards could undo it.
    subscriptions.Add(lockDevice->OnPlayUnSealingTimeline().Subscribe(
        [this](Platform::Reactive::Unit) { PlayUnSealing().Forget(); }));
}

// The timeline itself turns the sealed look into the normal one; the box is usable once it ends.
Platform::Async::Task<> ItemBoxBehaviour::PlayUnSealing() {
    // The box may be destroyed while the timeline plays, so the code after the wait reaches it
    // through this reference and a token taken beforehand, not through `this`.
    Platform::Core::Ref<ItemBoxBehaviour> self(this);
    auto token = cancellationTokenSource.Token();
    co_await TimelineHelper::PlayAndWaitForCompletion(unSealingTimeline, token);
    auto* box = self.get();
    if (!box || token.IsCancellationRequested()) co_return;
    box->isSealed = false;
    if (box->trackable) box->trackable->SetEnable(true);
}

void ItemBoxBehaviour::OnDestroy() {
    subscriptions.Dispose();
    cancellationTokenSource.Cancel();
    cancellationTokenSource.Dispose();
}

std::string ItemBoxBehaviour::ActionName() const {
    return InGameStringTable::ItemBoxContextualAction().value_or(std::string());
}

void ItemBoxBehaviour::StartUnboxing() {
    unboxing = true;
    if (onUnboxingSE) onUnboxingSE->Play();
}

void ItemBoxBehaviour::FinishUnboxing() {
    unboxing = false;
    if (onUnboxingSE) onUnboxingSE->Stop();
}

bool ItemBoxBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    return characterBehaviour && characterBehaviour->IsSurvivor() && !isSealed && !unlocked;
}

void ItemBoxBehaviour::TryUnlock(float speed) {
    if (unlocked) return;
    // With a maximum of 10, progress 9.5 and a step of 0.75, the sum 10.25 is clamped to 10 and
    // the box opens in this same call.
    progress = std::clamp(progress + Platform::Core::Time::deltaTime() * speed, 0.0f, maxProgress);
    onProgressChanged.OnNext(progress);
    if (progress >= maxProgress) Unlock();
}

void ItemBoxBehaviour::ResetProgression() {
    if (!unlocked) progress = 0.0f;
}

void ItemBoxBehaviour::ReplicateProgression(float value) {
    if (unlocked) return;
    // The value is taken without clamping, so listeners may hear one above the maximum before
    // Unlock settles progress on it.
    progress = value;
    onProgressChanged.OnNext(progress);
    if (progress >= maxProgress) Unlock();
}

void ItemBoxBehaviour::Unlock() {
    if (unlocked) return;
    // Set before any notice goes out, so a listener that calls back into Unlock or TryUnlock
    // returns at once.
    unlocked = true;
    if (onOpenedSE) onOpenedSE->Play();
    progress = maxProgress;
    onUnlocked.OnNext(Platform::Reactive::Unit{});
    if (trackable) trackable->SetEnable(false);
    Grey();
    lidFactors.clear();
    // Null lids get a factor too, because Update pairs lids and factors by index.
    for (std::size_t i = 0; i < lids.size(); ++i) lidFactors.push_back(Platform::Math::Random::Range(openRadiusRatio, 1.0f));
    openedRadius = 0.0f;
    // Update divides by `openSec`, so a duration of zero must not start the movement; the lids
    // then stay put.
    opening = openSec > 0.0f && !lids.empty();
}

void ItemBoxBehaviour::Grey() {
    for (auto* renderer : gameObject()->GetComponentsInChildren<Platform::Render::Renderer>()) {
        if (auto material = renderer->material()) material->SetMainColor(Platform::Math::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
}

void ItemBoxBehaviour::Update() {
    if (!opening) return;
    // At the defaults, 8 degrees over 0.5 s is 16 degrees a second: a 0.02 s frame gives a step of
    // 0.32, and a lid with factor 0.5 turns 0.16.
    const float step = openRadius / openSec * Platform::Core::Time::deltaTime();
    for (std::size_t i = 0; i < lids.size(); ++i) {
        if (lids[i]) lids[i]->Rotate(Platform::Math::Vector3(step * lidFactors[i], 0.0f, 0.0f));
    }
    // The total counts the unscaled step, so all lids stop in the same frame whatever their
    // factors.
    openedRadius += step;
    if (openedRadius >= openRadius) opening = false;
}

}  // namespace Orvik::Battle
