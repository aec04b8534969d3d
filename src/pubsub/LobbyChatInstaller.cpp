#include "src/pubsub/LobbyChatInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/pubsub/LobbyChatPubSubController.h"

namespace Orvik::AzureWebPubSub {

void LobbyChatInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<LobbyChatPubSubController>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto* controller = Platform::Core::GameObject::Create("LobbyChatPubSubController")
                                   ->AddComponent<LobbyChatPubSubController>();
            controller->Inject(c);
            return std::static_pointer_cast<LobbyChatPubSubController>(controller->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::AzureWebPubSub
