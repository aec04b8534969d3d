/*
 * Keeps one process-wide set of services behind a mutex. Default returns a copy, so a later
 * SetDefault leaves a set already taken as it was.
 */
#include "platform/realtime/RealtimeServices.h"

#include <mutex>

namespace Platform::Realtime {
namespace {

std::mutex mutex;
RealtimeServices& Slot() {
    static RealtimeServices services;
    return services;
}

}  // namespace

void RealtimeServices::SetDefault(RealtimeServices services) {
    std::lock_guard lock(mutex);
    Slot() = std::move(services);
}

RealtimeServices RealtimeServices::Default() {
    std::lock_guard lock(mutex);
    return Slot();
}

}  // namespace Platform::Realtime
