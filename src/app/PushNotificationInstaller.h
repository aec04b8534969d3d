#pragma once
#include "platform/di/Installer.h"

namespace Orvik {

// The scene installer of push set-up: IPushNotification as one AndroidPushNotification, the
// implementation that reaches this platform's push messaging service.
class PushNotificationInstaller : public Platform::DI::MonoInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
