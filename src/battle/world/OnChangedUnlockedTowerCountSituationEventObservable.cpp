/*
 * Turns each tower-unlocked event into a pair of counts, dropping the event's own data and reading
 * both counts from the situation as the event passes through.
 */
#include "src/battle/world/OnChangedUnlockedTowerCountSituationEventObservable.h"

#include "src/battle/world/InGameSituation.h"

namespace Orvik::Battle {

OnChangedUnlockedTowerCountSituationEventObservable::OnChangedUnlockedTowerCountSituationEventObservable(
    InGameSituation* situation)
    : AbstractSituationEventObservable(situation) {}

Platform::Reactive::DisposablePtr OnChangedUnlockedTowerCountSituationEventObservable::Subscribe(
    Platform::Reactive::ObserverPtr<UnlockedTowerCounts> observer) const {
    auto* live = situation.get();
    // Without a situation the observer gets no value at all, only an empty disposable.
    if (!live) return Platform::Reactive::Disposable::Empty();
    Platform::Core::Ref<InGameSituation> weak(live);
    return live->OnTowerUnlocked()
        .Select([weak](const InGameSituation::TowerUnlocked&) {
            // If the situation has gone by then, the observer gets 0 and 0.
            auto* current = weak.get();
            return current ? UnlockedTowerCounts{current->UnlockedTowerCount(), current->RemainedTowerCountToUnlock()}
                           : UnlockedTowerCounts{};
        })
        .Subscribe(std::move(observer));
}

}  // namespace Orvik::Battle
