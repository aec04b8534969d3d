#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/realtime/NetworkCodec.h"
#include "platform/realtime/NetworkId.h"
#include "platform/realtime/NetworkInput.h"
#include "platform/realtime/PlayerRef.h"

namespace Platform::Realtime {

class NetworkObject;
class NetworkRunner;
class NetworkedPropertyBase;
class RpcBase;

// A behaviour of a network object. Its networked properties (Networked<T> and the collection
// properties) and remote calls (Rpc<...>) are members that register themselves in declaration
// order, the base class's first, so a derived class continues its base's numbers; they are only
// members of a network behaviour. The runner calls Spawned once the object exists on the network
// on this peer, FixedUpdateNetwork every tick while it does, and Despawned when it ends.
class NetworkBehaviour : public Platform::Core::Behaviour {
public:
    static constexpr std::size_t MaxNetworkedProperties = 64;

    NetworkBehaviour() = default;
    // A copy (an instantiated template) starts unspawned; its members register with it anew.
    NetworkBehaviour(const NetworkBehaviour& other) : Behaviour(other) {}

    NetworkObject* Object() const { return object_; }
    NetworkRunner* Runner() const { return runner_; }
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;
    // True from just before Spawned until Despawned: networked properties are readable.
    bool IsNetworkSpawned() const { return spawned_; }
    // The behaviour's place among its object's network behaviours.
    int BehaviourIndex() const { return index_; }

    // The input of this object's input authority for the current tick: on that peer its own, on the
    // state authority the one that arrived. False when there is none.
    template <class T>
    bool GetInput(T& out) const {
        const NetworkInput* input = CurrentInput();
        return input && input->TryGet(out);
    }

    // The class name without namespaces ("NetworkCharacter"), as messages name it.
    std::string NetworkTypeName() const;

    const std::vector<NetworkedPropertyBase*>& NetworkedProperties() const { return properties_; }
    const std::vector<RpcBase*>& Rpcs() const { return rpcs_; }

    virtual void Spawned() {}
    virtual void Despawned(NetworkRunner& /*runner*/, bool /*hasState*/) {}
    virtual void FixedUpdateNetwork() {}
    // Asked before each remote call's body runs here, on arrival or inside the call: true keeps
    // `run` (moved out) for the behaviour to run later, for calls it cannot take yet.
    virtual bool HoldRemoteCall(const RpcBase& /*call*/, std::function<void()>& /*run*/) { return false; }

private:
    friend class NetworkedPropertyBase;
    friend class RpcBase;
    friend class NetworkRunner;

    int RegisterProperty(NetworkedPropertyBase* property);
    int RegisterRpc(RpcBase* rpc);
    const NetworkInput* CurrentInput() const;

    std::vector<NetworkedPropertyBase*> properties_;
    std::vector<RpcBase*> rpcs_;
    NetworkObject* object_ = nullptr;
    NetworkRunner* runner_ = nullptr;
    bool spawned_ = false;
    int index_ = -1;
};

// Reference resolution for the codecs of object and behaviour references.
namespace Detail {
NetworkId IdOf(const NetworkObject* object);
NetworkId IdOf(const NetworkBehaviour* behaviour);
NetworkObject* FindObject(const DecodeContext& context, NetworkId id);
NetworkBehaviour* FindBehaviour(const DecodeContext& context, NetworkId id, std::uint32_t index);
}  // namespace Detail

// A network object reference: its id (4 bytes); none is 0, and an id this peer does not know reads
// as none.
template <>
struct NetworkCodec<NetworkObject*> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const NetworkObject* o) { w.WriteU32(Detail::IdOf(o).Raw); }
    static NetworkObject* Read(NetworkReader& r, const DecodeContext& c) {
        return Detail::FindObject(c, NetworkId{r.ReadU32()});
    }
    static bool Same(const NetworkObject* a, const NetworkObject* b) { return a == b; }
    static NetworkObject* Canonical(NetworkObject* o) { return o; }
};

// A reference to a network behaviour: its object's id and its index on the object (8 bytes). One
// that is not there, or not of type T, reads as none.
template <class T>
struct NetworkCodec<T*, std::enable_if_t<std::is_base_of_v<NetworkBehaviour, T>>> {
    static constexpr std::size_t MinSize = 8;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const T* b) {
        w.WriteU32(Detail::IdOf(b).Raw);
        w.WriteU32(b ? static_cast<std::uint32_t>(b->BehaviourIndex()) : 0u);
    }
    static T* Read(NetworkReader& r, const DecodeContext& c) {
        NetworkId id{r.ReadU32()};
        auto index = r.ReadU32();
        return dynamic_cast<T*>(Detail::FindBehaviour(c, id, index));
    }
    static bool Same(const T* a, const T* b) { return a == b; }
    static T* Canonical(T* b) { return b; }
};

}  // namespace Platform::Realtime
