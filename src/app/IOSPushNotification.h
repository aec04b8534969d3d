#pragma once
#include "src/app/IPushNotification.h"

namespace Orvik {

// The set-up of an iOS build: nothing to do here.
class IOSPushNotification : public IPushNotification {
public:
    Platform::Async::Task<> Initialize() override { return Platform::Async::CompletedTask(); }
};

}  // namespace Orvik
