#include "src/home/bars/StandInScreensInstaller.h"

#include <concepts>
#include <memory>

#include "platform/di/DiContainer.h"
#include "src/home/bars/BarTemplates.h"
#include "src/home/menu/ItemListAsyncFactory.h"
#include "src/home/menu/OptionSettingUIAsyncFactory.h"
#include "src/home/menu/SupportMenuAsyncFactory.h"
#include "src/injection/InjectionExtension.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/profile/ProfileUIArg.h"
#include "src/profile/ProfileUIInstaller.h"
#include "src/profile/RankingInstaller.h"
#include "src/shop/BattlePassUIAsyncLazy.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Assets::AssetReference;
using Platform::DI::DiContainer;

namespace {

// T needs a constructor that takes the loader and an asset reference.
template <class T>
void BindUnbound(DiContainer& container, const std::shared_ptr<AssetLoader>& loader, const char* address) {
    if (container.HasBinding<T>()) return;
    auto instance = std::make_shared<T>(loader, AssetReference(address));
    // Decided at compile time, since lazies and factories are bound through different functions: a
    // type derived from the lazy base takes the first branch, and anything else is treated as a
    // factory.
    if constexpr (std::derived_from<T, TemplateAssetReferenceAsyncLazy<>>)
        InjectionExtension::BindTemplateAssetReferenceLazyInstance(container, instance).AsSingle();
    else
        InjectionExtension::BindTemplateAssetReferenceFactoryInstance(container, instance).AsSingle();
}

}  // namespace

void StandInScreensInstaller::InstallBindings(DiContainer& container) {
    // The pointer leads to the loader but shares ownership of the installer, so the loader lives
    // as long as any instance holds it. This needs the installer itself to be owned by a
    // shared_ptr already.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    BindUnbound<Profile::ProfileUIInstaller::AsyncFactory>(container, loader, BarTemplates::ProfileUIAddress);
    // The client binds the real paid shop on the application context (InAppPurchaseServicesInstaller),
    // which this finds; a shell without it keeps the stand-in.
    BindUnbound<InAppPurchase::InAppPurchaseUIAsyncLazy>(container, loader, BarTemplates::InAppPurchaseUIAddress);
    BindUnbound<BattlePassUIAsyncLazy>(container, loader, BarTemplates::BattlePassUIAddress);
    BindUnbound<Profile::RankingInstaller::AsyncFactory>(container, loader, BarTemplates::RankingUIAddress);
    BindUnbound<OptionSettingUIAsyncFactory>(container, loader, BarTemplates::OptionSettingUIAddress);
    BindUnbound<SupportMenuAsyncFactory>(container, loader, BarTemplates::SupportMenuUIAddress);
    BindUnbound<ItemListAsyncFactory>(container, loader, BarTemplates::ItemListUIAddress);
}

}  // namespace Orvik::Home
