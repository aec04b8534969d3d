#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/PlayerRef.h"
#include "src/settings/OrvikLogger.h"

namespace Orvik::Network {

class NetworkSession;

// The host's barrier over a per-peer notice: fires once every player of the session (and at least
// the minimum count of them) has sent it. A player that leaves no longer counts. No time-out of
// its own.
class AllClientsReadyObserver : public Platform::Reactive::IDisposable {
public:
    AllClientsReadyObserver(NetworkSession* session, Platform::Reactive::Observable<Platform::Realtime::PlayerRef> notices,
                            std::int32_t minimumCount);
    ~AllClientsReadyObserver() override;
    AllClientsReadyObserver(const AllClientsReadyObserver&) = delete;
    AllClientsReadyObserver& operator=(const AllClientsReadyObserver&) = delete;

    bool AreAllPlayersReady() const;
    // One value when all are ready, then completed; replayed to later subscribers.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAllClientsReady() const { return onAllClientsReady_; }
    NetworkSession* Session() const { return session_.get(); }
    std::int32_t MinimumCount() const { return minimumCount_; }

    void Dispose() override { subscriptions_.Dispose(); }

private:
    void SetReady(Platform::Realtime::PlayerRef player);
    void TrySetAllReady();
    const OrvikLogger& Logger() const;

    Platform::Core::Ref<NetworkSession> session_;
    std::int32_t minimumCount_;
    std::vector<Platform::Realtime::PlayerRef> readyPlayers_;
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onAllClientsReady_{1};
    Platform::Reactive::CompositeDisposable subscriptions_;
    mutable std::unique_ptr<OrvikLogger> logger_;
};

}  // namespace Orvik::Network
