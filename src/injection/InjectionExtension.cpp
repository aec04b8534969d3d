/*
 * Creates an object from a template through the loader and injects it, straight from the given
 * container or through a context of its own.
 */
#include "src/injection/InjectionExtension.h"

#include "platform/di/GameObjectInjection.h"
#include "platform/di/Installer.h"

namespace Orvik {

Platform::Async::Task<Platform::Core::GameObject*> InjectionExtension::Instantiate(
    Platform::DI::DiContainer& container, std::shared_ptr<AssetLoader> assetLoader,
    Platform::Assets::AssetReference assetReference, BindArgument bindArgument) {
    auto awaited33 = assetLoader->InstantiateAsync(assetReference, nullptr, false);
    auto* instance = co_await awaited33;
    // A null instance stops here, before it is used below.
    if (!instance)
        throw std::runtime_error("Failed to instantiate template asset reference " + assetReference.AssetGUID());
    try {
        bool hasInstallers = !instance->GetComponentsInChildren<Platform::DI::MonoInstaller>(true).empty();
        if (bindArgument || hasInstallers)
            GameObjectContext::Install(container, instance, bindArgument);
        else
            Platform::DI::InjectGameObject(container, instance);
    } catch (...) {
        // When injection throws, the caller never gets the instance, so it goes back through the
        // loader before the error passes on.
        assetLoader->Destroy(instance);
        throw;
    }
    co_return instance;
}

}  // namespace Orvik
