/*
 * Binds two ready-made factory instances into the container, each with its own dialog's asset
 * reference. Both are given the same loader, so the installer's OnDestroy, which disposes it,
 * affects both factories at once.
 */
#include "src/ui/WebViewInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/DailyInformationWebViewDialogFactory.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::UI::Webview {

void WebViewInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<WebViewDialogFactory>(assetLoader, webViewDialogAssetReference))
        .AsCached();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<DailyInformationWebViewDialogFactory>(assetLoader, dailyInformationWebViewDialogAssetReference))
        .AsCached();
}

}  // namespace Orvik::UI::Webview
