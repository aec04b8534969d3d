/*
 * Registers the two shop templates as lazy objects, so that each is loaded through the installer's
 * asset loader.
 */
#include "src/shop/inapppurchase/InAppPurchaseInstaller.h"

#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"
#include "src/shop/BirthYearMonthInputDialogAsyncLazy.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"

namespace Orvik::InAppPurchase {

void InAppPurchaseInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // An aliasing pointer: it points at the asset loader but shares ownership of the installer, so
    // the loader stays valid while either lazy object holds it.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<InAppPurchaseUIAsyncLazy>(loader, inAppPurchaseUITemplateAsset))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BirthYearMonthInputDialogAsyncLazy>(loader, birthYearMonthInputDialogTemplateAsset))
        .AsSingle();
}

}  // namespace Orvik::InAppPurchase
