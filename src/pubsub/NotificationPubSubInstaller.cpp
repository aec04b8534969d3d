#include "src/pubsub/NotificationPubSubInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/pubsub/NotificationPubSubController.h"

namespace Orvik::AzureWebPubSub {

void NotificationPubSubInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<NotificationPubSubController>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto* controller = Platform::Core::GameObject::Create("NotificationPubSubController")
                                   ->AddComponent<NotificationPubSubController>();
            controller->Inject(c);
            return std::static_pointer_cast<NotificationPubSubController>(controller->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::AzureWebPubSub
