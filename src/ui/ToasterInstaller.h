#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::UI {

// Binds the application's toasts: the toast factory over the toast template, the factories of the
// item and skill detail popups over theirs, and the one ToasterController, made on an object of
// its own when the container resolves its roots (not on first use) and injected with the toast
// factory. The factories share the installer's loader.
class ToasterInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference toasterTemplateAsset;
    // The item and skill detail popups.
    Platform::Assets::AssetReference itemDetailToastTemplateAsset;
    Platform::Assets::AssetReference skillDetailToastTemplateAsset;

    ToasterInstaller() : assetLoader(std::make_shared<Orvik::AssetLoader>()) {}
    // A copy has a loader of its own.
    ToasterInstaller(const ToasterInstaller& other)
        : MonoInstaller(other),
          toasterTemplateAsset(other.toasterTemplateAsset),
          itemDetailToastTemplateAsset(other.itemDetailToastTemplateAsset),
          skillDetailToastTemplateAsset(other.skillDetailToastTemplateAsset),
          assetLoader(std::make_shared<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;
    const std::shared_ptr<Orvik::AssetLoader>& GetAssetLoader() const { return assetLoader; }

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::shared_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::UI
