#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/realtime/NetworkId.h"
#include "platform/realtime/PlayerRef.h"

namespace Platform::Realtime {

class NetworkBehaviour;
class NetworkRunner;

// The network identity of an object (on the root of its hierarchy). Every network object belongs to
// one runner. The state authority is the runner that holds it (host, server or single); the input
// authority is at most one player, given and taken by the state authority.
class NetworkObject : public Platform::Core::Behaviour {
public:
    NetworkObject() = default;
    // A copy (an instantiated template) is not on the network yet; it keeps the template address.
    NetworkObject(const NetworkObject& other) : Behaviour(other), templateAddress_(other.templateAddress_) {}

    // The address (in the template registry) every peer builds this object's template from. A template
    // that is spawned must have one.
    const std::string& TemplateAddress() const { return templateAddress_; }
    void SetTemplateAddress(std::string address) { templateAddress_ = std::move(address); }

    NetworkId Id() const { return id_; }
    NetworkRunner* Runner() const { return runner_; }
    // On the network on this peer: spawned (or registered as a scene object and announced by the
    // state authority) and not despawned.
    bool IsValid() const { return spawned_; }
    bool IsSceneObject() const { return id_.IsSceneObject(); }
    bool IsPhysicsSynced() const { return physicsSync_; }

    PlayerRef InputAuthority() const { return inputAuthority_; }
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;
    // State authority only (elsewhere a warning and no effect); every peer learns the change.
    void AssignInputAuthority(PlayerRef player);
    void RemoveInputAuthority() { AssignInputAuthority(PlayerRef::None()); }

    // The network behaviours of this object and its children that belong to it, in hierarchy order.
    const std::vector<NetworkBehaviour*>& NetworkedBehaviours() const { return behaviours_; }

private:
    friend class NetworkRunner;

    std::string templateAddress_;
    NetworkId id_;
    NetworkRunner* runner_ = nullptr;
    PlayerRef inputAuthority_;
    bool spawned_ = false;
    bool physicsSync_ = false;
    std::vector<NetworkBehaviour*> behaviours_;
};

}  // namespace Platform::Realtime
