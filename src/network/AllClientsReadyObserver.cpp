/*
 * Collects the players whose notice has arrived and compares them with the session's current
 * player list whenever a notice adds a player or a network player is removed. A match publishes
 * one value and completes the stream. The subscriptions are held here for disposal and are also
 * tied to the session's lifetime.
 */
#include "src/network/AllClientsReadyObserver.h"

#include <algorithm>

#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"

namespace Orvik::Network {

using Platform::Realtime::PlayerRef;

namespace {

// Takes the list by value, so sorting leaves the caller's order alone. Session ids 3, 1 and ready
// ids 1, 3 both become 1, 3 and compare equal.
std::vector<PlayerRef> SortedById(std::vector<PlayerRef> players) {
    std::stable_sort(players.begin(), players.end(), [](PlayerRef a, PlayerRef b) { return a.PlayerId() < b.PlayerId(); });
    return players;
}

bool Contains(const std::vector<PlayerRef>& players, PlayerRef player) {
    return std::find(players.begin(), players.end(), player) != players.end();
}

}  // namespace

AllClientsReadyObserver::AllClientsReadyObserver(NetworkSession* session,
                                                 Platform::Reactive::Observable<PlayerRef> notices,
                                                 std::int32_t minimumCount)
    : session_(session), minimumCount_(minimumCount) {
    auto notice = notices.Subscribe([this](PlayerRef player) {
        if (player.IsValid() && !Contains(readyPlayers_, player)) SetReady(player);
    });
    subscriptions_.Add(notice);
    if (session) {
        auto removed = session->OnNetworkPlayerRemove().Subscribe([this](NetworkPlayer* player) {
            // The leaver must go from the ready list too, or the two lists could not match again.
            // With players 1 and 2 and only 1 ready, losing 2 can itself complete the barrier,
            // hence the new check.
            if (player && !player->IsDestroyed()) std::erase(readyPlayers_, player->PlayerRef.Get());
            TrySetAllReady();
        });
        subscriptions_.Add(removed);
        Platform::Reactive::AddTo(notice, session);
        Platform::Reactive::AddTo(removed, session);
    }
}

AllClientsReadyObserver::~AllClientsReadyObserver() { Dispose(); }

const OrvikLogger& AllClientsReadyObserver::Logger() const {
    if (!logger_) logger_ = std::make_unique<OrvikLogger>(session_.get());
    return *logger_;
}

void AllClientsReadyObserver::SetReady(PlayerRef player) {
    if (Contains(readyPlayers_, player)) return;
    readyPlayers_.push_back(player);
    TrySetAllReady();
}

bool AllClientsReadyObserver::AreAllPlayersReady() const {
    auto* session = session_.get();
    if (!session) return false;
    const auto& players = session->PlayerRefs();
    // The size is widened to a signed type, so a negative minimum is not turned into a huge
    // unsigned one.
    if (static_cast<std::int64_t>(players.size()) < minimumCount_) return false;
    return SortedById(players) == SortedById(readyPlayers_);
}

void AllClientsReadyObserver::TrySetAllReady() {
    if (!AreAllPlayersReady()) return;
    std::string ids;
    for (auto player : readyPlayers_) ids += (ids.empty() ? "" : ", ") + std::to_string(player.PlayerId());
    Logger().Log("<color='green'>All players ready " + ids + "</color>");
    onAllClientsReady_.OnNext(Platform::Reactive::Unit{});
    onAllClientsReady_.OnCompleted();
}

}  // namespace Orvik::Network
