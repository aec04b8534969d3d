/*
 * Finds a behaviour's logger, network and network object on first use and caches them from const
 * methods. A failed lookup is not remembered, so asking too early does no lasting harm: the next
 * call searches again.
 */
#include "src/network/AbstractOrvikNetworkBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/OrvikNetwork.h"

namespace Orvik::Network {

const OrvikLogger& AbstractOrvikNetworkBehaviour::Logger() const {
    if (!logger_) logger_ = std::make_unique<OrvikLogger>(this);
    return *logger_;
}

OrvikNetwork* AbstractOrvikNetworkBehaviour::Network() const {
    if (auto* cached = network_.get()) return cached;
    auto* runner = Runner();
    if (!runner) return nullptr;
    // The network carries its runner on its own object.
    auto* network = runner->GetComponent<OrvikNetwork>();
    // Caches only a network that runs on this same runner; otherwise the cache stays empty and the
    // result is null.
    if (network && network->Runner() == runner) network_ = network;
    return network_.get();
}

Platform::Realtime::NetworkObject* AbstractOrvikNetworkBehaviour::NetworkObject() const {
    if (!networkObject_) networkObject_ = GetComponent<Platform::Realtime::NetworkObject>();
    return networkObject_.get();
}

bool AbstractOrvikNetworkBehaviour::IsOnHost() const {
    auto* object = NetworkObject();
    // Being host means state authority over this very object; without a network object the answer
    // is false.
    return object && object->HasStateAuthority();
}

bool AbstractOrvikNetworkBehaviour::IsSameNetworkContext(const Platform::Realtime::NetworkObject* object) const {
    // The middle test keeps two objects that both lack a runner from matching as null == null.
    return object && object->Runner() && object->Runner() == Runner();
}

}  // namespace Orvik::Network
