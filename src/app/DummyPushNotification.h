#pragma once
#include "src/app/IPushNotification.h"

namespace Orvik {

// The set-up of a platform without push notifications: says so and completes.
class DummyPushNotification : public IPushNotification {
public:
    Platform::Async::Task<> Initialize() override;
};

}  // namespace Orvik
