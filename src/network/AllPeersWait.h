#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/realtime/PlayerRef.h"

namespace Platform::Core {
class Component;
}

namespace Orvik::Network {

class NetworkSession;

// Waits until every player of the session has sent a per-peer notice (a leaver no longer counts).
// The session and the object waited on own the wait, not the waiting flow: when either goes first
// the flow is dropped, instead of waiting for ever.
class AllPeersWait {
public:
    static Platform::Async::Task<> Run(NetworkSession* session, Platform::Core::Component* waitedOn,
                                       Platform::Reactive::Observable<Platform::Realtime::PlayerRef> notices,
                                       Platform::Async::CancellationToken cancellationToken = {});
};

}  // namespace Orvik::Network
