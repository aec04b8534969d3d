#pragma once
#include "platform/async/Task.h"

namespace Platform::Device {

// The platform's in-app store review prompt. A desktop has no store: the request is recorded and
// logged, and the prompt counts as shown on the next frame.
class StoreReview {
public:
    static Platform::Async::Task<> RequestReview();
    // Requests made since the engine started.
    static int RequestCount();
};

}  // namespace Platform::Device
