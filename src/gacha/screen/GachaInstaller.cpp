#include "src/gacha/screen/GachaInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/gacha/GachaSelectDialogAsyncFactory.h"
#include "src/gacha/GachaUIArg.h"
#include "src/gacha/LotteryService.h"
#include "src/gacha/stage/GachaStageItemModelFactory.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/gacha/stage/RankUpSettings.h"
#include "src/injection/InjectionExtension.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/shop/InAppPurchaseUIAsyncLazy.h"
#include "src/strings/StringTable.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

using GachaStage::GachaStageItemLevel;
using GachaStage::GachaStageItemModelFactory;
using GachaStage::GachaStageSceneTokenFactory;
using MasterData::Rarity;

namespace {

// The stage's animation settings where a container above binds them; these stand in otherwise, so
// a draw from the screen still gets its token.
GachaStageItemModelFactory::LevelMap DefaultLevelMap() {
    return {{Rarity::N, GachaStageItemLevel::R}, {Rarity::R, GachaStageItemLevel::R}, {Rarity::S, GachaStageItemLevel::SR},
            {Rarity::SS, GachaStageItemLevel::SSR}, {Rarity::UR, GachaStageItemLevel::SSR}};
}

GachaStageSceneTokenFactory::AnimationTypeMap DefaultAnimationTypeMap() {
    using T = GachaStage::GachaStageGamingAnimationType;
    return {{Rarity::N, T::Normal}, {Rarity::R, T::Normal}, {Rarity::S, T::Rare}, {Rarity::SS, T::HighRare}, {Rarity::UR, T::HighRare}};
}

template <class T>
T Or(Platform::DI::DiContainer& c, T fallback, const std::string& id = "") {
    auto bound = c.TryResolve<T>(id);
    return bound ? *bound : std::move(fallback);
}

}  // namespace

void GachaInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<GachaStageSceneTokenFactory>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto factory = std::make_shared<GachaStageSceneTokenFactory>();
            factory->Inject(c.Resolve<GachaStageItemModelFactory>(), c.Resolve<Repository::ICurrencyRepository>(),
                            Or(c, DefaultAnimationTypeMap()),
                            Or(c, GachaStageSceneTokenFactory::DefaultReverseAnimationProbability,
                               GachaStageSceneTokenFactory::ReverseAnimationProbabilityId));
            return factory;
        })
        .AsSingle();
    container.Bind<GachaStageItemModelFactory>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto factory = std::make_shared<GachaStageItemModelFactory>();
            factory->Inject(c.Resolve<Repository::ICatalogRepository>(), c.Resolve<MasterData::SkillMasterDataRepository>(),
                            c.Resolve<MasterData::CharacterSkinMasterDataRepository>(), c.Resolve<Repository::StoreModelFactory>(),
                            Or(c, GachaStage::RankUpSettings{}), Or(c, DefaultLevelMap()));
            return factory;
        })
        .AsSingle();
    container.Bind<LotteryService>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto service = std::make_shared<LotteryService>();
            service->Inject(c.Resolve<Repository::UserLotteryRepository>(), c.Resolve<RemoteAPI::ApiCacheController>(),
                            c.Resolve<Repository::InventoryRepository>(), c.Resolve<Repository::ICurrencyRepository>(),
                            c.Resolve<GachaSelectDialogAsyncFactory>(), c.Resolve<StringTable>(),
                            c.Resolve<InAppPurchase::InAppPurchaseUIAsyncLazy>(),
                            c.Resolve<PurchaseConfirmationDialogInstaller::AsyncFactory>());
            return service;
        })
        .AsSingle();
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container,
                                                               std::make_shared<GachaUIAsyncLazy>(loader, shopUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik
