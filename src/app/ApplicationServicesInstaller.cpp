/*
 * Fills the container with long-lived services, from session and model factory through master data
 * and repositories to the backend API and device quality. The calls here mostly describe how to
 * build a service; building waits until something resolves it, which lets a binding name services
 * that are bound further down. The cache controller is the exception, since it is marked to be
 * created without being asked for. Classes that need constructor arguments or a setting come with
 * a factory, the rest go through the two small helpers.
 */
#include "src/app/ApplicationServicesInstaller.h"

#include "src/app/OtherPlayerProfileStandIn.h"

#include "platform/di/DiContainer.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/device/AndroidDeviceQualityDetector.h"
#include "src/device/AndroidOrvikDeviceInfo.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/FeedMessageMasterDataRepository.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendAchievementAPI.h"
#include "src/remoteapi/BackendBattleAPI.h"
#include "src/remoteapi/BackendBattlePassAPI.h"
#include "src/remoteapi/BackendCatalogAPI.h"
#include "src/remoteapi/BackendCharacterSettingAPI.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/remoteapi/BackendFriendAPI.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/remoteapi/BackendPresentBoxAPI.h"
#include "src/remoteapi/BackendProfileAPI.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/remoteapi/BackendPurchaseItemAPI.h"
#include "src/remoteapi/BackendRepairMemoriesAPI.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/RepositoryInstaller.h"
#include "src/settings/AppSetting.h"

namespace Orvik {
namespace {

using Platform::DI::DiContainer;
using namespace RemoteAPI;

// Binds T under its own type only, as one shared instance. Use it for classes that nobody looks up
// through an interface.
template <class T>
void Single(DiContainer& container) {
    container.Bind<T>().AsSingle();
}

// One shared instance answers for T and for each listed interface, so state such as a cache is the
// same whichever type a caller resolves. C++ has no reflection to find the base interfaces, so the
// caller must list them; one left out is not bound.
template <class T, class... Interfaces>
void SingleWithInterfaces(DiContainer& container) {
    container.BindInterfacesAndSelfTo<T, Interfaces...>().AsSingle();
}

}  // namespace

// Settings are consulted at two different moments: the dummy-or-backend choice is made while this
// method runs, whereas the other-profile cache duration is read when its factory runs.
void ApplicationServicesInstaller::InstallBindings(DiContainer& container) {
    Single<ApplicationSessionModel>(container);
    // Other players' profiles, from the result screen, the chat, the panels and the invitations.
    OtherPlayerProfileStandIn::Bind(container);
    // The four repositories are bound further down, which works because the lambda runs on resolve
    // and not here. Resolving the factory in between, before the master-data block, would ask for
    // types the container does not know yet.
    container.Bind<CharacterModelFactory>()
        .FromFactory([](DiContainer& c) {
            // Taken from the container rather than constructed, so the factory reads the same
            // repository instances as everyone else.
            return std::make_shared<CharacterModelFactory>(c.Resolve<MasterData::CharacterMasterDataRepository>(),
                                                           c.Resolve<MasterData::CharacterSkinMasterDataRepository>(),
                                                           c.Resolve<MasterData::SkillMasterDataRepository>(),
                                                           c.Resolve<MasterData::RepairMemoriesMasterDataRepository>());
        })
        .AsSingle();

    // Master data.
    Single<MasterData::CharacterMasterDataRepository>(container);
    Single<MasterData::CharacterSkinMasterDataRepository>(container);
    Single<MasterData::SkillMasterDataRepository>(container);
    Single<MasterData::InGameItemMasterDataRepository>(container);
    Single<MasterData::PortableItemMasterDataRepository>(container);
    Single<MasterData::FeedMessageMasterDataRepository>(container);
    Single<MasterData::RepairMemoriesMasterDataRepository>(container);
    Single<MasterData::ProfileFrameMasterDataRepository>(container);
    Single<MasterData::ProfileIconMasterDataRepository>(container);
    Single<MasterData::ProfileTitleMasterDataRepository>(container);
    Single<MasterData::StageMasterDataRepository>(container);
    Single<MasterData::SeasonMasterDataRepository>(container);
    Single<MasterData::BattlePassMasterDataRepository>(container);

    // Title data and model repositories: the backend ones, or the dummy ones when the settings ask.
    Repository::RepositoryInstaller(AppSetting::UseDummyAPI()).InstallBindings(container);

    // Backend API.
    container.Bind<ApiCacheController>().AsSingle().NonLazy();
    // Consumers ask for IBackendAPI; the concrete class is named only here, so another
    // implementation can be swapped in on this line.
    container.Bind<IBackendAPI>().To<BackendAPI>().AsSingle();
    // IApiCacheControllable is what makes a caching API class visible to the cache controller. A
    // new API class that keeps a cache belongs in this form; bound with Single it would work, but
    // the controller would not collect it.
    SingleWithInterfaces<BackendInventoryAPI, IApiCacheControllable>(container);
    Single<BackendCharacterSettingAPI>(container);
    Single<BackendCatalogAPI>(container);
    Single<BackendStoreAPI>(container);
    Single<BackendPurchaseItemAPI>(container);
    Single<BackendFriendAPI>(container);
    SingleWithInterfaces<BackendProfileAPI, IApiCacheControllable>(container);
    Single<BackendAchievementAPI>(container);
    Single<BackendRepairMemoriesAPI>(container);
    Single<BackendPresentBoxAPI>(container);
    Single<BackendPubSubAPI>(container);
    Single<BackendTitleDataAPI>(container);
    // Written out because it needs both a factory and two interfaces. Callers that hold
    // IOtherPublicProfileCache and callers that hold the class itself share one profile cache.
    container.BindInterfacesAndSelfTo<BackendOtherPlayerAPI, IApiCacheControllable, IOtherPublicProfileCache>()
        .FromFactory([](DiContainer&) {
            // The duration, in minutes, is fixed at construction, so a later change of the setting
            // does not reach the existing instance.
            return std::make_shared<BackendOtherPlayerAPI>(AppSetting::OtherProfileCacheDurationInMinutes());
        })
        .AsSingle();
    SingleWithInterfaces<BackendUserReadOnlyDataAPI, IApiCacheControllable>(container);
    SingleWithInterfaces<BackendUserDataAPI, IApiCacheControllable>(container);
    Single<BackendBattlePassAPI>(container);
    Single<BackendBattleAPI>(container);
    Single<BackendEntryAPI>(container);
    SingleWithInterfaces<BackendStatisticsAPI, IApiCacheControllable>(container);
    Single<BackendHeartbeatAPI>(container);

    // Device quality.
    container.Bind<IOrvikDeviceInfo>().To<AndroidOrvikDeviceInfo>().AsSingle();
    // The detector receives the device information through its interface and not the Android
    // class, so both bindings can be replaced independently. It is resolved from the container,
    // which keeps a single device-info instance.
    container.Bind<IDeviceQualityDetector>()
        .To<AndroidDeviceQualityDetector>()
        .FromFactory([](DiContainer& c) { return std::make_shared<AndroidDeviceQualityDetector>(c.Resolve<IOrvikDeviceInfo>()); })
        .AsSingle();
}

}  // namespace Orvik
