#pragma once
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/RpcBase.h"

namespace Orvik::Battle {

// The host's record of which peers have their copy of a spawned object. A peer speaks only for
// itself, so a notice counts its verified sender, once.
class SpawnNotices {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;

    // True when the notice counted; false for a notice naming another player, or a repeat.
    bool Notice(const Platform::Realtime::RpcInfo& info, PlayerRef player);
    // Every counted peer, replayed to late subscribers.
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const { return onSpawned_; }
    const std::vector<PlayerRef>& Players() const { return players_; }

private:
    std::vector<PlayerRef> players_;
    Platform::Reactive::ReplaySubject<PlayerRef> onSpawned_;
};

}  // namespace Orvik::Battle
