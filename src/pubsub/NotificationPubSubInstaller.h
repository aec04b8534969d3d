#pragma once
#include "platform/di/Installer.h"

namespace Orvik::AzureWebPubSub {

// Binds one NotificationPubSubController, a new component on a new scene object, created as soon as
// the bindings are installed.
class NotificationPubSubInstaller : public Platform::DI::MonoInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::AzureWebPubSub
