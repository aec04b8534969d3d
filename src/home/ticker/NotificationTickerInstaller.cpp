/*
 * Binds the notification ticker's controller and the factory of its views. Resolving the
 * controller builds a new object under the installer, adds the component and injects it from the
 * same container. The view factory shares the installer's asset loader, which is disposed when the
 * installer is destroyed.
 */
#include "src/home/ticker/NotificationTickerInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/home/NotificationTickerViewAsyncFactory.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::Home {

NotificationTickerInstaller::NotificationTickerInstaller() : assetLoader(std::make_shared<AssetLoader>()) {}

// A copy takes over the template reference but gets a loader of its own, so destroying one
// installer does not dispose of the loader the other still uses.
NotificationTickerInstaller::NotificationTickerInstaller(const NotificationTickerInstaller& other)
    : MonoInstaller(other),
      notificationTickerTemplateAssetReference(other.notificationTickerTemplateAssetReference),
      assetLoader(std::make_shared<AssetLoader>()) {}

void NotificationTickerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<NotificationTickerController>()
        .FromFactory([self = Platform::Core::Ref<NotificationTickerInstaller>(this)](Platform::DI::DiContainer& c) {
            // Under the installer, in its scene, whichever scene first asks: the controller lives as
            // long as the context that binds it, not the screen that resolved it first.
            auto* parent = self ? self->transform() : nullptr;
            auto* controller =
                Platform::Core::GameObject::Create("NotificationTickerController", parent)->AddComponent<NotificationTickerController>();
            controller->Inject(c);
            // shared_from_this joins the ownership the component already has; a new shared_ptr
            // made from the raw pointer would delete it a second time.
            return std::static_pointer_cast<NotificationTickerController>(controller->shared_from_this());
        })
        .AsCached();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<NotificationTickerViewAsyncFactory>(assetLoader, notificationTickerTemplateAssetReference))
        .AsSingle();
}

void NotificationTickerInstaller::OnDestroy() { assetLoader->Dispose(); }

}  // namespace Orvik::Home
