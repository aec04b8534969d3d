#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkObject.h"
#include "src/settings/OrvikLogger.h"

namespace Orvik::Network {

class OrvikNetwork;

// The base of the game's own network behaviours: ties a behaviour to the network object of its
// runner and answers who holds it.
class AbstractOrvikNetworkBehaviour : public Platform::Realtime::NetworkBehaviour {
public:
    const OrvikLogger& Logger() const;
    // The network whose runner this behaviour's runner is; looked up once. None without a runner.
    OrvikNetwork* Network() const;
    // The network object of this behaviour's object; looked up once.
    Platform::Realtime::NetworkObject* NetworkObject() const;
    bool IsOnHost() const;
    // The object belongs to this behaviour's runner (several networks can live in one process).
    bool IsSameNetworkContext(const Platform::Realtime::NetworkObject* object) const;

protected:
    AbstractOrvikNetworkBehaviour() = default;
    AbstractOrvikNetworkBehaviour(const AbstractOrvikNetworkBehaviour& other) : NetworkBehaviour(other) {}

private:
    mutable std::unique_ptr<OrvikLogger> logger_;
    mutable Platform::Core::Ref<OrvikNetwork> network_;
    mutable Platform::Core::Ref<Platform::Realtime::NetworkObject> networkObject_;
};

}  // namespace Orvik::Network
