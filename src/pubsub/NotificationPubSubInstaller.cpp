/*
 * Registers the notification controller through the shared binding helper, which receives the name
 * "NotificationPubSubController" for the new scene object.
 */
#include "src/pubsub/NotificationPubSubInstaller.h"

#include "src/pubsub/NotificationPubSubController.h"
#include "src/pubsub/PubSubControllerBinding.h"

namespace Orvik::AzureWebPubSub {

void NotificationPubSubInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    BindControllerOnNewObject<NotificationPubSubController>(container, "NotificationPubSubController");
}

}  // namespace Orvik::AzureWebPubSub
