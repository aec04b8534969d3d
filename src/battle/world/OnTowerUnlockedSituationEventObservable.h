/*
 * Declares the stream that hands on the situation's own unlock event; the full InGameSituation
 * header is needed because the event type is nested in that class and serves as a template
 * argument.
 */
#pragma once

#include "src/battle/world/AbstractSituationEventObservable.h"
#include "src/battle/world/InGameSituation.h"

namespace Orvik::Battle {

// Every tower unlocked in the battle, with its unlocker.
class OnTowerUnlockedSituationEventObservable : public AbstractSituationEventObservable<InGameSituation::TowerUnlocked> {
public:
    explicit OnTowerUnlockedSituationEventObservable(InGameSituation* situation);

    using AbstractSituationEventObservable::Subscribe;
    Platform::Reactive::DisposablePtr Subscribe(
        Platform::Reactive::ObserverPtr<InGameSituation::TowerUnlocked> observer) const override;
};

}  // namespace Orvik::Battle
