#pragma once
#include "platform/async/Task.h"

namespace Orvik {

// Push notification set-up: obtain this device's push token and register it with the backend.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;
    virtual Platform::Async::Task<> Initialize() = 0;
};

}  // namespace Orvik
