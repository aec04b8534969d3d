/*
 * Passes the situation's tower-unlocked events to the observer unchanged.
 */
#include "src/battle/world/OnTowerUnlockedSituationEventObservable.h"

namespace Orvik::Battle {

OnTowerUnlockedSituationEventObservable::OnTowerUnlockedSituationEventObservable(InGameSituation* situation)
    : AbstractSituationEventObservable(situation) {}

Platform::Reactive::DisposablePtr OnTowerUnlockedSituationEventObservable::Subscribe(
    Platform::Reactive::ObserverPtr<InGameSituation::TowerUnlocked> observer) const {
    auto* live = situation.get();
    // A situation that has gone yields an empty disposable, so callers can dispose the result
    // without a check.
    if (!live) return Platform::Reactive::Disposable::Empty();
    return live->OnTowerUnlocked().Subscribe(std::move(observer));
}

}  // namespace Orvik::Battle
