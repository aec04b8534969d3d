/*
 * Binds what the battle pass screen needs into the container it is given. The screen's lazy and
 * the dialog factories share one asset loader and take their templates from the authored
 * references, except the reward dialog, whose address is a constant. The purchase controller is
 * bound last, through a function that builds it from a container.
 */
#include "src/shop/battlepass/BattlePassInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/shop/BattlePassPremiumRewardListAsyncFactory.h"
#include "src/shop/BattlePassPurchaseLevelAsyncFactory.h"
#include "src/shop/BattlePassUIAsyncLazy.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/shop/battlepass/BattlePassPurchaseController.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void BattlePassInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // This pointer targets the installer's loader but shares ownership of the installer itself, so
    // whoever keeps the loader keeps the installer alive. The installer must already be owned by a
    // shared_ptr, or shared_from_this throws.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<BattlePassUIAsyncLazy>(loader, battlePassUITemplateAsset))
        .AsSingle()
        .NonLazy();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<PremiumRewardList::BattlePassPremiumRewardListAsyncFactory>(loader, premiumRewardListTemplateAsset))
        .AsSingle()
        .NonLazy();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<PremiumRewardList::BattlePassPurchaseLevelAsyncFactory>(loader, purchaseLevelTemplateAsset))
        .AsSingle()
        .NonLazy();
    // The reward dialog's factory lives on scene contexts (home, story), which the header's
    // container does not see; the screen brings its own unless something above binds one.
    if (!container.HasBinding<RewardConfirmationDialogAsyncFactory>()) {
        // Unlike the bindings above, this one is not marked NonLazy.
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
            container, std::make_shared<RewardConfirmationDialogAsyncFactory>(
                           loader, Platform::Assets::AssetReference(PurchaseTemplates::RewardConfirmationDialogAddress)))
            .AsSingle();
    }
    // The controller receives the container and not ready-made dependencies, so what it needs must
    // be resolvable from there.
    container.Bind<BattlePassPurchaseController>()
        .FromFactory([](Platform::DI::DiContainer& c) { return std::make_shared<BattlePassPurchaseController>(c); })
        .AsCached();
}

}  // namespace Orvik
