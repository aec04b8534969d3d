/*
 * Logs the lack of support and returns a task that is already complete.
 */
#include "src/app/DummyPushNotification.h"

#include "platform/core/Debug.h"

namespace Orvik {

Platform::Async::Task<> DummyPushNotification::Initialize() {
    Platform::Core::Debug::Log("Push notification is not supported on this platform.");
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik
