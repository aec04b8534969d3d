#pragma once
#include <cstdint>

#include "src/battle/world/AbstractSituationEventObservable.h"

namespace Orvik::Battle {

// The tower counts a skill hears at each unlock; declared beside its stream, whose base needs it.
struct UnlockedTowerCounts {
    std::int32_t unlockedTowerCount = 0;
    // Goes to 0 when the exit opens and below it as more towers are unlocked.
    std::int32_t remainedTowerCountToUnlock = 0;

    bool operator==(const UnlockedTowerCounts&) const = default;
};

// At every tower unlocked, the counts as they are after that unlock.
class OnChangedUnlockedTowerCountSituationEventObservable : public AbstractSituationEventObservable<UnlockedTowerCounts> {
public:
    explicit OnChangedUnlockedTowerCountSituationEventObservable(InGameSituation* situation);

    using AbstractSituationEventObservable::Subscribe;
    Platform::Reactive::DisposablePtr Subscribe(Platform::Reactive::ObserverPtr<UnlockedTowerCounts> observer) const override;
};

}  // namespace Orvik::Battle
