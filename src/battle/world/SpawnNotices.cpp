#include "src/battle/world/SpawnNotices.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace Orvik::Battle {

bool SpawnNotices::Notice(const Platform::Realtime::RpcInfo& info, PlayerRef player) {
    // A notice naming another player would count that player's copy before it exists.
    if (player != info.Source) {
        Platform::Core::Debug::LogWarning("RPC_C2S_NotifySpawned for " + player.ToString() + " from " +
                                          info.Source.ToString() + " was ignored");
        return false;
    }
    if (std::find(players_.begin(), players_.end(), player) != players_.end()) return false;
    players_.push_back(player);
    onSpawned_.OnNext(player);
    return true;
}

}  // namespace Orvik::Battle
