/*
 * Binds one booth factory, built over this installer's loader and the authored template reference.
 */
#include "src/characters/photobooth/PhotoBoothInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::PhotoBooth {

void PhotoBoothInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The template reference is read here, so it must be set before the bindings are installed.
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container,
                                                                  std::make_shared<AsyncFactory>(AssetLoader, photoBoothTemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::PhotoBooth
