#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"

namespace Orvik::AzureWebPubSub {

// What the channel installers bind: one controller, a new component on a new scene object, injected
// from the installing container and created as soon as the bindings are installed.
template <class Controller>
void BindControllerOnNewObject(Platform::DI::DiContainer& container, const char* objectName) {
    container.Bind<Controller>()
        .FromFactory([objectName](Platform::DI::DiContainer& c) {
            auto* controller = Platform::Core::GameObject::Create(objectName)->AddComponent<Controller>();
            controller->Inject(c);
            return std::static_pointer_cast<Controller>(controller->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::AzureWebPubSub
