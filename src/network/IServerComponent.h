#pragma once
#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"

namespace Orvik::Network {

class AbstractNetworkCharacter;
class OrvikServer;

// A module of the host's battle server. The server owns its modules and disposes them.
class IServerComponent : public Platform::Reactive::IDisposable {
public:
    // Once, when the module is added; the adder awaits it.
    virtual Platform::Async::Task<> OnStart(OrvikServer& server) = 0;
    // Every fixed step of the server object while the module is in the list.
    virtual void FixedUpdate() = 0;
    // A character was registered; also once for each character already there, after OnStart.
    virtual void OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) = 0;
    virtual void OnCharacterRemove(AbstractNetworkCharacter* networkCharacter) = 0;
};

}  // namespace Orvik::Network
