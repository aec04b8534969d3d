#include "platform/device/StoreReview.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace Platform::Device {
namespace {
int& Count() {
    static int count = 0;
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { count = 0; });
        return true;
    }();
    (void)hooked;
    return count;
}
}  // namespace

Platform::Async::Task<> StoreReview::RequestReview() {
    ++Count();
    Platform::Core::Debug::Log("[StoreReview] Review requested");
    return Platform::Async::NextFrame();
}

int StoreReview::RequestCount() { return Count(); }

}  // namespace Platform::Device
