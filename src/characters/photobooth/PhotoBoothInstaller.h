#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::PhotoBooth {

class PhotoBoothPresenter;

// Binds the booth factory, one for the whole scope, over this installer's loader; every booth still
// tracked goes with the installer.
class PhotoBoothInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes a photo booth anew on every Create; a booth's handle goes back when it is destroyed.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<PhotoBoothPresenter> {
    public:
        using TemplateAssetReferenceAsyncFactory<PhotoBoothPresenter>::TemplateAssetReferenceAsyncFactory;
    };

    // Authored.
    Platform::Assets::AssetReference photoBoothTemplateAssetReference;

    PhotoBoothInstaller() = default;
    // A copy loads through a loader of its own.
    PhotoBoothInstaller(const PhotoBoothInstaller& other)
        : MonoInstaller(other), photoBoothTemplateAssetReference(other.photoBoothTemplateAssetReference) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    const std::shared_ptr<Orvik::AssetLoader> AssetLoader = std::make_shared<Orvik::AssetLoader>();

protected:
    void OnDestroy() override { AssetLoader->Dispose(); }
};

}  // namespace Orvik::PhotoBooth
