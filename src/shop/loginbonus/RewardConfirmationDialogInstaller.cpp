/*
 * Registers one shared factory that opens the reward confirmation dialog from the authored
 * template.
 */
#include "src/shop/loginbonus/RewardConfirmationDialogInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/shop/RewardConfirmationDialogArg.h"
#include "src/shop/RewardConfirmationDialogAsyncFactory.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Shop {

void RewardConfirmationDialogInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Points at the loader but shares ownership of the installer, so the loader lives as long as
    // the factory holds this pointer. The installer must already be held by a shared_ptr.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<RewardConfirmationDialogAsyncFactory>(loader, rewardConfirmationDialogTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik::Shop
