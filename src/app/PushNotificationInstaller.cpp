/*
 * Lets code that asks for IPushNotification share a single Android implementation without naming
 * its class.
 */
#include "src/app/PushNotificationInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/app/AndroidPushNotification.h"

namespace Orvik {

void PushNotificationInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IPushNotification>().To<AndroidPushNotification>().AsSingle();
}

}  // namespace Orvik
