/*
 * Keeps the list of awake receivers that TransformSynchronization searches; the first match wins,
 * so the waking order decides between equal names.
 */
#include "src/battle/hud/TransformSynchronization_Receiver.h"

#include <algorithm>

#include "platform/core/EngineLocal.h"

namespace Orvik::Battle {

namespace {
std::vector<TransformSynchronization_Receiver*>& Receivers() {
    static Platform::Core::EngineLocal<std::vector<TransformSynchronization_Receiver*>> receiversPerEngine;
    auto& receivers = receiversPerEngine.Get();
    return receivers;
}
}  // namespace

const std::vector<TransformSynchronization_Receiver*>& TransformSynchronization_Receiver::All() { return Receivers(); }

void TransformSynchronization_Receiver::Awake() { Receivers().push_back(this); }
// The list holds raw pointers, so a receiver has to leave it before its memory goes.
void TransformSynchronization_Receiver::OnDestroy() { std::erase(Receivers(), this); }

}  // namespace Orvik::Battle
