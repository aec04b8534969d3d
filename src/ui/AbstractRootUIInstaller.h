#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::UI {

// Base of the screens' installers: owns one asset loader, made with the installer and disposed
// when the installer's object is destroyed, from which a subclass builds its screen's factory. It
// binds nothing itself.
class AbstractRootUIInstaller : public Platform::DI::MonoInstaller {
public:
    AbstractRootUIInstaller() : loader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    AbstractRootUIInstaller(const AbstractRootUIInstaller& other)
        : MonoInstaller(other), loader(std::make_unique<Orvik::AssetLoader>()) {}

    Orvik::AssetLoader& GetAssetLoader() const { return *loader; }

protected:
    // Binds one factory of type F over the installer's loader for `templateReference`, as a
    // single instance injected from the container. The installer owns the loader and disposes it
    // with its object; the factory only shares it.
    template <class F>
    void BindTemplateFactory(Platform::DI::DiContainer& container, const Platform::Assets::AssetReference& templateReference) {
        std::shared_ptr<Orvik::AssetLoader> shared(std::shared_ptr<void>(), loader.get());
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container, std::make_shared<F>(shared, templateReference)).AsSingle();
    }

    void OnDestroy() override { loader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> loader;
};

}  // namespace Orvik::UI
