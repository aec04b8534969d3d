/*
 * Hands the container to BindControllerOnNewObject, which binds the lobby chat controller under
 * the name given here.
 */
#include "src/pubsub/LobbyChatInstaller.h"

#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/pubsub/PubSubControllerBinding.h"

namespace Orvik::AzureWebPubSub {

void LobbyChatInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    BindControllerOnNewObject<LobbyChatPubSubController>(container, "LobbyChatPubSubController");
}

}  // namespace Orvik::AzureWebPubSub
