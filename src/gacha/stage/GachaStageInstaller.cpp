/*
 * Registers what the staged draw needs in a DI container. The draw services are bound as factory
 * lambdas that resolve their own dependencies from the container passed to them, so the order of
 * the Bind calls in BindDraw does not decide who gets what. The item model factory feeds the scene
 * token factory, while the lottery service stands beside them. The views and the timeline director
 * are bound as the instances already placed in the scene. The settings resolved here are not bound
 * here, so another installer must supply them before the first resolve.
 */
#include "src/gacha/GachaStageInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/gacha/GachaSelectDialogAsyncFactory.h"
#include "src/gacha/LotteryService.h"
#include "src/gacha/stage/GachaStageAnimationSettingsInstaller.h"
#include "src/gacha/stage/GachaStageItemCapsulesView.h"
#include "src/gacha/stage/GachaStageItemModelFactory.h"
#include "src/gacha/stage/GachaStagePickupView.h"
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"
#include "src/gacha/stage/GachaStageTitleView.h"
#include "src/gacha/stage/GachaStageUIArg.h"
#include "src/gacha/stage/GachaTimelineDirector.h"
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
#include "src/shop/PurchaseConfirmationDialogInstaller.h"
#include "src/strings/StringTable.h"
#include "src/ui/UIRoot.h"

namespace Orvik::GachaStage {

using Platform::DI::DiContainer;
using Settings = GachaStageAnimationSettingsInstaller;

namespace {

// The component must be non-null and already owned by a shared_ptr, or shared_from_this throws.
// The result shares that ownership, so the container does not start a second count for the same
// object.
template <class T>
std::shared_ptr<T> Shared(T* component) {
    return std::static_pointer_cast<T>(component->shared_from_this());
}

// A reference that is unset or whose object is gone adds no binding, instead of binding a null
// instance.
template <class T>
void BindScene(DiContainer& container, const Platform::Core::Ref<T>& component) {
    if (auto* live = component.get()) container.Bind<T>().FromInstance(Shared(live)).AsSingle();
}

}  // namespace

// A cloned installer still refers to the original's views until these are exchanged for their
// counterparts in the clone. A new scene reference must be added here as well as in
// InstallBindings.
void GachaStageInstaller::RemapReferences(const Platform::Core::CloneMap& map) {
    titleView = map.Map(titleView.get());
    capsulesView = map.Map(capsulesView.get());
    pickupView = map.Map(pickupView.get());
    timelineDirector = map.Map(timelineDirector.get());
}

void GachaStageInstaller::BindDraw(DiContainer& container) {
    container.Bind<GachaStageItemModelFactory>()
        .FromFactory([](DiContainer& c) {
            auto factory = std::make_shared<GachaStageItemModelFactory>();
            // The last two arguments are dereferenced, so both settings must resolve to real
            // objects. Inject takes them by value and the factory keeps its own copies.
            factory->Inject(c.Resolve<Repository::ICatalogRepository>(), c.Resolve<MasterData::SkillMasterDataRepository>(),
                            c.Resolve<MasterData::CharacterSkinMasterDataRepository>(), c.Resolve<Repository::StoreModelFactory>(),
                            *c.Resolve<RankUpSettings>(), *c.Resolve<Settings::LevelMap>());
            return factory;
        })
        .AsSingle();
    container.Bind<GachaStageSceneTokenFactory>()
        .FromFactory([](DiContainer& c) {
            auto factory = std::make_shared<GachaStageSceneTokenFactory>();
            // Probability is resolved with an id, which selects one particular binding of that
            // type. Its number is read once, when the factory is built.
            factory->Inject(c.Resolve<GachaStageItemModelFactory>(), c.Resolve<Repository::ICurrencyRepository>(),
                            *c.Resolve<Settings::AnimationTypeMap>(), c.Resolve<Settings::Probability>(Settings::ReverseAnimationProbabilityId)->value);
            return factory;
        })
        .AsSingle();
    container.Bind<LotteryService>()
        .FromFactory([](DiContainer& c) {
            auto service = std::make_shared<LotteryService>();
            service->Inject(c.Resolve<Repository::UserLotteryRepository>(), c.Resolve<RemoteAPI::ApiCacheController>(),
                            c.Resolve<Repository::InventoryRepository>(), c.Resolve<Repository::ICurrencyRepository>(),
                            c.Resolve<GachaSelectDialogAsyncFactory>(), c.Resolve<StringTable>(),
                            c.Resolve<InAppPurchase::InAppPurchaseUIAsyncLazy>(),
                            c.Resolve<PurchaseConfirmationDialogInstaller::AsyncFactory>());
            return service;
        })
        .AsSingle();
}

void GachaStageInstaller::InstallBindings(DiContainer& container) {
    BindDraw(container);
    // This pointer refers to the asset loader but shares ownership of the installer. Whoever holds
    // it keeps the installer alive, and with it the loader.
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container,
                                                               std::make_shared<MainUIAsyncLazy>(loader, mainUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
    BindScene(container, titleView);
    BindScene(container, capsulesView);
    BindScene(container, pickupView);
    BindScene(container, timelineDirector);
}

}  // namespace Orvik::GachaStage
