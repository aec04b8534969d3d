/*
 * Numbers a behaviour's networked properties and remote calls, answers authority and input
 * questions through its object and runner, and turns object and behaviour references into ids and
 * back. Registering only appends, so a member's number is its position and stays fixed. Lookups
 * that find nothing give null.
 */
#include "platform/realtime/NetworkBehaviour.h"

#include <stdexcept>

#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"

namespace Platform::Realtime {

bool NetworkBehaviour::HasStateAuthority() const { return object_ && object_->HasStateAuthority(); }

bool NetworkBehaviour::HasInputAuthority() const { return object_ && object_->HasInputAuthority(); }

std::string NetworkBehaviour::NetworkTypeName() const {
    std::string name = GetTypeName();
    // The search runs backwards from the '<', so dots inside template arguments are ignored:
    // A.B<C.D> gives B<C.D>. Without a '<', find returns npos and the whole name is searched.
    auto dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

int NetworkBehaviour::RegisterProperty(NetworkedPropertyBase* property) {
    // Each tick's changes name a behaviour's properties in one 64-bit mask.
    if (properties_.size() == MaxNetworkedProperties) {
        throw std::length_error("a network behaviour has at most 64 networked properties");
    }
    properties_.push_back(property);
    return static_cast<int>(properties_.size()) - 1;
}

int NetworkBehaviour::RegisterRpc(RpcBase* rpc) {
    rpcs_.push_back(rpc);
    return static_cast<int>(rpcs_.size()) - 1;
}

const NetworkInput* NetworkBehaviour::CurrentInput() const {
    if (!spawned_ || !runner_ || !object_ || !object_->InputAuthority().IsValid()) return nullptr;
    return runner_->InputFor(object_->InputAuthority());
}

namespace Detail {

NetworkId IdOf(const NetworkObject* object) { return object && object->IsValid() ? object->Id() : NetworkId{}; }

NetworkId IdOf(const NetworkBehaviour* behaviour) { return behaviour ? IdOf(behaviour->Object()) : NetworkId{}; }

NetworkObject* FindObject(const DecodeContext& context, NetworkId id) {
    if (!context.runner || !id.IsValid()) return nullptr;
    return context.runner->FindObject(id);
}

NetworkBehaviour* FindBehaviour(const DecodeContext& context, NetworkId id, std::uint32_t index) {
    auto* object = FindObject(context, id);
    // The index may come straight off the wire. A behaviour whose index is still -1 is written as
    // 4294967295, which fails this bound and reads as none.
    if (!object || index >= object->NetworkedBehaviours().size()) return nullptr;
    return object->NetworkedBehaviours()[index];
}

}  // namespace Detail
}  // namespace Platform::Realtime
