#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}

namespace Platform::Timeline {
class PlayableDirector;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class LockDeviceBehaviour;
class Trackable;

// A box a survivor opens through a progress; once open the host spawns its item at its spawn point.
// A box bound to a lock device stays sealed until that device unseals it.
class ItemBoxBehaviour : public Platform::Core::Behaviour, public IContextualActionTarget, public IProgression {
public:
    ItemBoxBehaviour() = default;
    // The template-set values only; the copy's streams are its own.
    ItemBoxBehaviour(const ItemBoxBehaviour& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    float maxProgress = 10.0f;
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> itemMaster;
    std::string itemMasterAddress;  // a stage's reference to the record, resolved when its world is built
    std::int32_t useCount = 1;
    Platform::Core::Transform* spawnPosition = nullptr;
    // Sealing: with a device the box starts sealed and opens its seal by its timeline once the
    // device unseals it.
    LockDeviceBehaviour* lockDevice = nullptr;
    Platform::Core::GameObject* normalBox = nullptr;
    Platform::Core::GameObject* sealedBox = nullptr;
    Platform::Timeline::PlayableDirector* unSealingTimeline = nullptr;

    // The lids open by `openRadius` degrees in all over `openSec`, each by a random share of at
    // least `openRadiusRatio`.
    std::vector<Platform::Core::Transform*> lids;
    float openSec = 0.5f;
    float openRadius = 8.0f;
    float openRadiusRatio = 0.5f;
    // Optional.
    Orvik::Sound::SoundSource* onOpenedSE = nullptr;
    Orvik::Sound::SoundSource* onUnboxingSE = nullptr;
    Trackable* trackable = nullptr;

    const std::shared_ptr<const MasterData::AbstractInGameItemMasterData>& ItemMaster() const { return itemMaster; }
    std::int32_t UseCount() const { return useCount; }
    Platform::Core::Transform* SpawnPosition() const { return spawnPosition; }
    bool Unlocked() const { return unlocked; }
    bool IsSealed() const { return isSealed; }
    // True between StartUnboxing and FinishUnboxing.
    bool Unboxing() const { return unboxing; }

    std::string ActionName() const override;
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }
    float Progress() const override { return progress; }
    float MaxProgress() const override { return maxProgress; }

    // One frame at `speed`; opens the box at the maximum.
    void TryUnlock(float speed);
    // Back to 0 without a notice; an opened box is left alone.
    void ResetProgression();
    void ReplicateProgression(float value);
    void StartUnboxing();
    void FinishUnboxing();
    void Unlock();

    Platform::Reactive::Observable<float> OnProgressChanged() const { return onProgressChanged; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnUnlocked() const { return onUnlocked; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> PlayUnSealing();
    void Grey();

    float progress = 0.0f;
    bool unlocked = false;
    bool isSealed = false;
    bool unboxing = false;
    Platform::Reactive::Subject<float> onProgressChanged;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onUnlocked;
    Platform::Reactive::CompositeDisposable subscriptions;
    Platform::Async::CancellationTokenSource cancellationTokenSource;
    // The lids' opening: running from Unlock until the total reaches `openRadius`.
    bool opening = false;
    float openedRadius = 0.0f;
    std::vector<float> lidFactors;
};

}  // namespace Orvik::Battle
