/*
 * Gives each remote call its place in its owning behaviour and passes calls on to the runner.
 * Construction and copying both end in RegisterRpc, whose answer becomes the index behind Number
 * and the header. Invoke itself only checks that the owner is spawned and has a runner; the rest
 * of the call is left to NetworkRunner::InvokeRpc.
 */
#include "platform/realtime/RpcBase.h"

#include <stdexcept>

#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/RealtimeExceptions.h"

namespace Platform::Realtime {

RpcBase::RpcBase(NetworkBehaviour* owner, std::string name, RpcSources sources, RpcTargets targets)
    : owner_(owner),
      offset_(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner)),
      name_(std::move(name)),
      sources_(sources),
      targets_(targets) {
    // Sources All with targets StateAuthority passes, while All with Player throws before the call
    // is registered.
    if (targets != RpcTargets::StateAuthority && sources != RpcSources::StateAuthority) {
        throw std::invalid_argument(name_ + ": only the state authority sends calls to other peers");
    }
    index_ = owner_->RegisterRpc(this);
}

// The owner pointer is not copied, as it would name the original: the copy steps back from its own
// address by the stored offset. This holds only for a call that is a member of a copied behaviour.
RpcBase::RpcBase(const RpcBase& other)
    : owner_(reinterpret_cast<NetworkBehaviour*>(reinterpret_cast<char*>(this) - other.offset_)),
      offset_(other.offset_),
      name_(other.name_),
      sources_(other.sources_),
      targets_(other.targets_) {
    index_ = owner_->RegisterRpc(this);
}

void RpcBase::WriteHeader(NetworkWriter& w) const {
    const NetworkObject* object = owner_->Object();
    w.WriteU32(object ? object->Id().Raw : 0u);
    w.WriteU16(static_cast<std::uint16_t>(owner_->BehaviourIndex() < 0 ? 0 : owner_->BehaviourIndex()));
    w.WriteU16(static_cast<std::uint16_t>(Number()));
}

// Takes the reader by value, so the caller's own still starts at the arguments.
PlayerRef RpcBase::PeekTarget(NetworkReader arguments) { return NetworkCodec<PlayerRef>::Read(arguments, {}); }

void RpcBase::Invoke(PlayerRef target, const std::function<void(NetworkWriter&)>& writeArguments,
                     const std::function<void(const RpcInfo&)>& runHere) {
    NetworkRunner* runner = owner_->Runner();
    if (!owner_->IsNetworkSpawned() || !runner) {
        throw InvalidOperationException(owner_->NetworkTypeName() + "." + name_ +
                                        ": remote calls are only made once the object is spawned");
    }
    runner->InvokeRpc(*this, target, writeArguments, runHere);
}

}  // namespace Platform::Realtime
