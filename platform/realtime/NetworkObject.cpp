/*
 * Answers authority questions from the object's spawned flag and its runner, and passes a change
 * of input authority to the runner, which stores and broadcasts it. An object that is not spawned
 * gets a warning instead.
 */
#include "platform/realtime/NetworkObject.h"

#include "platform/core/Debug.h"
#include "platform/realtime/NetworkRunner.h"

namespace Platform::Realtime {

bool NetworkObject::HasStateAuthority() const { return spawned_ && runner_ && runner_->IsServer(); }

bool NetworkObject::HasInputAuthority() const {
    return spawned_ && runner_ && inputAuthority_.IsValid() && inputAuthority_ == runner_->LocalPlayer();
}

void NetworkObject::AssignInputAuthority(PlayerRef player) {
    if (!spawned_ || !runner_) {
        Platform::Core::Debug::LogWarning("[Realtime] " + name() + ": input authority is given to spawned objects only",
                                          this);
        return;
    }
    runner_->SetInputAuthority(*this, player);
}

}  // namespace Platform::Realtime
