#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"

namespace Orvik::UI::Webview {

// Binds the factories of the two web-view dialogs, which share the installer's loader; the
// loader, and every dialog it made, goes with the installer.
class WebViewInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference webViewDialogAssetReference;
    Platform::Assets::AssetReference dailyInformationWebViewDialogAssetReference;

    WebViewInstaller() : assetLoader(std::make_shared<Orvik::AssetLoader>()) {}
    WebViewInstaller(const WebViewInstaller& other)
        : MonoInstaller(other),
          webViewDialogAssetReference(other.webViewDialogAssetReference),
          dailyInformationWebViewDialogAssetReference(other.dailyInformationWebViewDialogAssetReference),
          assetLoader(std::make_shared<Orvik::AssetLoader>()) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::shared_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::UI::Webview
