/*
 * Registers three template factories that share the installer's asset loader, and a single
 * ToasterController built on its own game object. The controller gets its toast factory from the
 * same container, through injection.
 */
#include "src/ui/ToasterInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/GameObjectInjection.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/SkillDetailToast.h"
#include "src/ui/SkillDetailToastAsyncFactory.h"
#include "src/ui/Toast.h"
#include "src/ui/ToastAsyncFactory.h"
#include "src/ui/ToasterController.h"

namespace Orvik::UI {

void ToasterInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<ToastAsyncFactory>(assetLoader, toasterTemplateAsset))
        .AsCached();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<ItemDetailToastAsyncFactory>(assetLoader, itemDetailToastTemplateAsset))
        .AsCached();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<SkillDetailToastAsyncFactory>(assetLoader, skillDetailToastTemplateAsset))
        .AsCached();
    // The factory function captures nothing and works on the container passed to it, so it does
    // not depend on the installer.
    container.Bind<ToasterController>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto* go = Platform::Core::GameObject::Create("ToasterController");
            auto* controller = go->AddComponent<ToasterController>();
            // Injection follows AddComponent, so that the controller is already on the object when
            // the object is injected.
            Platform::DI::InjectGameObject(c, go);
            // Shares the ownership that already exists; a new shared_ptr made from the raw pointer
            // would delete the controller a second time.
            return std::static_pointer_cast<ToasterController>(controller->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::UI
