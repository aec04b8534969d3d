/*
 * Reads the tick through the runner here, so the template's header itself needs no NetworkRunner
 * include.
 */
#include "platform/realtime/TickInputQueue.h"

#include "platform/realtime/NetworkRunner.h"

namespace Platform::Realtime::Detail {

std::int32_t CurrentTickOf(const NetworkBehaviour& behaviour) {
    auto* runner = behaviour.Runner();
    return runner ? runner->Tick() : 0;
}

}  // namespace Platform::Realtime::Detail
