/*
 * Tells the container how to build the data layer, with every binding shared as a single instance.
 * InstallBindings first fills in the master-data repositories that are not bound yet, then
 * registers one factory per repository through the small helper templates. Each factory receives
 * the container and resolves its constructor arguments from it, so the dependencies between
 * repositories are written down only inside the lambdas. The dummy switch is passed to six of the
 * bindings; the others are registered the same way whichever value it has.
 */
#include "src/repositories/RepositoryInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/remoteapi/BackendCharacterSettingAPI.h"
#include "src/remoteapi/BackendStatisticsAPI.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/BattlePassLevelResolver.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/BattleRecordRepository.h"
#include "src/repositories/CatalogDummyRepository.h"
#include "src/repositories/CatalogRepository.h"
#include "src/repositories/CharacterDummyRepository.h"
#include "src/repositories/CharacterLevelResolver.h"
#include "src/repositories/CharacterRepository.h"
#include "src/repositories/CharacterSettingDummyRepository.h"
#include "src/repositories/CharacterSettingRepository.h"
#include "src/repositories/ChatBanInfoRepository.h"
#include "src/repositories/ConsumedHistoryRepository.h"
#include "src/repositories/CurrencyDummyRepository.h"
#include "src/repositories/CurrencyRepository.h"
#include "src/repositories/GrantedHistoryRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/LastBattleResultRepository.h"
#include "src/repositories/LazyResultCheckedAtRepository.h"
#include "src/repositories/LobbyCharacterSettingRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/LoginBonusStatusRepository.h"
#include "src/repositories/LotteryDummyRepository.h"
#include "src/repositories/LotteryRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/repositories/PlayerLevelResolver.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/PresentBoxHistoryRepository.h"
#include "src/repositories/PresentBoxRepository.h"
#include "src/repositories/ReviewStatusRepository.h"
#include "src/repositories/ShareableSkillRepository.h"
#include "src/repositories/StoreDummyRepository.h"
#include "src/repositories/StoreItemStockStatusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/StoreRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/repositories/UserAgreementRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/repositories/UserTitleDisplayNameRepository.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"

namespace Orvik::Repository {
namespace {

using Platform::DI::DiContainer;
using namespace RemoteAPI;

// The check is made while installing, so a binding meant to take precedence has to be in the
// container before InstallBindings runs. No factory is given here, which leaves the construction
// of T to the container.
template <class T>
void BindIfMissing(DiContainer& container) {
    if (!container.HasBinding<T>()) container.Bind<T>().AsSingle();
}

// Make is deduced from the lambda, so call sites name only T. The lambda must accept a
// DiContainer& and return a shared pointer to T. AsSingle makes all users of T share one object,
// including whatever state that object holds.
template <class T, class Make>
void Single(DiContainer& container, Make make) {
    container.Bind<T>().FromFactory(make).AsSingle();
}

// One of the six switched interfaces, to the backend repository or to its dummy.
template <class Interface, class Real, class Dummy, class MakeReal>
void Switched(DiContainer& container, bool useDummy, MakeReal makeReal) {
    // The choice is made once, at installation, and only one of the two factories is registered.
    // With the switch on, makeReal is dropped, so the backend classes it would resolve are not
    // needed for this interface.
    if (useDummy) {
        // Bind<Interface>() has a type that depends on a template parameter, so the word
        // "template" is required before To for this to parse. A dummy must be default
        // constructible, as it gets nothing from the container.
        container.Bind<Interface>().template To<Dummy>().FromFactory([](DiContainer&) { return std::make_shared<Dummy>(); }).AsSingle();
    } else {
        container.Bind<Interface>().template To<Real>().FromFactory(makeReal).AsSingle();
    }
}

// Shortens the argument lists of the factories below. It is called from inside them, so the lookup
// happens when a repository is built and not when it is bound.
template <class T>
std::shared_ptr<T> Get(DiContainer& c) {
    return c.Resolve<T>();
}

// All level resolvers are bound to the same interface, ILevelResolver, so the id is what tells
// them apart, and a consumer has to ask with exactly the same text. The exp table is fixed by the
// Repository parameter, which lets the factory lambda work without capturing anything.
template <class Resolver, class Repository>
void LevelResolver(DiContainer& container, const char* id) {
    container.Bind<ILevelResolver>()
        .To<Resolver>()
        .WithId(id)
        .FromFactory([](DiContainer& c) { return std::make_shared<Resolver>(c.Resolve<Repository>()); })
        .AsSingle();
}

}  // namespace

// Reads the setting once, on construction. A later change of the setting does not reach this
// installer, and the six switched interfaces always follow the same stored value.
RepositoryInstaller::RepositoryInstaller() : useDummyAPI_(AppSetting::UseDummyAPI()) {}

// The order of the bindings does not follow their dependencies: some factories resolve types that
// are bound further down. This works as long as nothing is resolved from these bindings until the
// method has finished.
void RepositoryInstaller::InstallBindings(DiContainer& container) {
    BindIfMissing<MasterData::CharacterMasterDataRepository>(container);
    BindIfMissing<MasterData::CharacterSkinMasterDataRepository>(container);
    BindIfMissing<MasterData::PortableItemMasterDataRepository>(container);
    BindIfMissing<MasterData::ProfileFrameMasterDataRepository>(container);
    BindIfMissing<MasterData::ProfileIconMasterDataRepository>(container);
    BindIfMissing<MasterData::ProfileTitleMasterDataRepository>(container);
    BindIfMissing<MasterData::SkillMasterDataRepository>(container);
    BindIfMissing<MasterData::BattlePassMasterDataRepository>(container);
    BindIfMissing<MasterData::RepairMemoriesMasterDataRepository>(container);
    // Needs the same check as BindIfMissing but cannot use it, because this factory is built from
    // four master-data repositories passed by hand. If a model factory is bound already, it is
    // kept and this lambda is never registered.
    if (!container.HasBinding<CharacterModelFactory>()) {
        Single<CharacterModelFactory>(container, [](DiContainer& c) {
            return std::make_shared<CharacterModelFactory>(
                Get<MasterData::CharacterMasterDataRepository>(c), Get<MasterData::CharacterSkinMasterDataRepository>(c),
                Get<MasterData::SkillMasterDataRepository>(c), Get<MasterData::RepairMemoriesMasterDataRepository>(c));
        });
    }

    // Title data and stores.
    Single<TitleDataRepository>(container, [](DiContainer& c) {
        return std::make_shared<TitleDataRepository>(Get<BackendTitleDataAPI>(c));
    });
    // Not behind the dummy switch: stock status is read through the backend's read-only user data
    // even when the stores themselves are dummies.
    Single<StoreItemStockStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<StoreItemStockStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    // The real store repository needs four backend classes. With the switch on, none of them is
    // resolved on its behalf.
    Switched<IStoreRepository, StoreRepository, StoreDummyRepository>(container, useDummyAPI_, [](DiContainer& c) {
        return std::make_shared<StoreRepository>(Get<BackendInventoryAPI>(c), Get<BackendCatalogAPI>(c),
                                                 Get<BackendStoreAPI>(c), Get<BackendTitleDataAPI>(c));
    });
    Switched<ICatalogRepository, CatalogRepository, CatalogDummyRepository>(container, useDummyAPI_, [](DiContainer& c) {
        return std::make_shared<CatalogRepository>(Get<BackendCatalogAPI>(c));
    });
    // Takes the store interface and not a concrete class, so it works on dummy stores when the
    // switch is on. The nine arguments must stay in the order of the constructor's parameters.
    Single<StoreModelFactory>(container, [](DiContainer& c) {
        return std::make_shared<StoreModelFactory>(
            Get<MasterData::CharacterMasterDataRepository>(c), Get<MasterData::CharacterSkinMasterDataRepository>(c),
            Get<MasterData::PortableItemMasterDataRepository>(c), Get<MasterData::ProfileFrameMasterDataRepository>(c),
            Get<MasterData::ProfileIconMasterDataRepository>(c), Get<MasterData::ProfileTitleMasterDataRepository>(c),
            Get<IStoreRepository>(c), Get<StoreItemStockStatusRepository>(c), Get<StringTable>(c));
    });

    // User data.
    Single<AgeLimitationRepository>(container, [](DiContainer& c) { return std::make_shared<AgeLimitationRepository>(Get<BackendUserDataAPI>(c)); });
    // This group shares one pattern: each repository is a view on the user data API for its own
    // kind of record, and the switch does not affect it.
    Single<UserAgreementRepository>(container, [](DiContainer& c) { return std::make_shared<UserAgreementRepository>(Get<BackendUserDataAPI>(c)); });
    Single<TutorialProgressionRepository>(container, [](DiContainer& c) {
        return std::make_shared<TutorialProgressionRepository>(Get<BackendUserDataAPI>(c));
    });
    Single<ReviewStatusRepository>(container, [](DiContainer& c) { return std::make_shared<ReviewStatusRepository>(Get<BackendUserDataAPI>(c)); });
    Single<LazyResultCheckedAtRepository>(container, [](DiContainer& c) {
        return std::make_shared<LazyResultCheckedAtRepository>(Get<BackendUserDataAPI>(c));
    });
    // Differs from its neighbours in also needing the character master data, which the top of this
    // method guarantees to be bound.
    Single<LobbyCharacterSettingRepository>(container, [](DiContainer& c) {
        return std::make_shared<LobbyCharacterSettingRepository>(Get<BackendUserDataAPI>(c),
                                                                 Get<MasterData::CharacterMasterDataRepository>(c));
    });

    // Player, lottery state, records, exp tables and level resolvers.
    Single<UserTitleDisplayNameRepository>(container, [](DiContainer&) { return std::make_shared<UserTitleDisplayNameRepository>(); });
    // Has no dependencies. The unnamed parameter is still needed, since a factory is called with
    // the container.
    Single<UserLotteryRepository>(container, [](DiContainer&) { return std::make_shared<UserLotteryRepository>(); });
    Single<BattleRecordRepository>(container, [](DiContainer& c) {
        return std::make_shared<BattleRecordRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    // The three exp tables are bound under their own types because the level resolvers below look
    // them up by type. As singles, they are shared: the battle pass table serves both its resolver
    // and BattlePassRepository.
    Single<CharacterExpTableRepository>(container, [](DiContainer& c) {
        return std::make_shared<CharacterExpTableRepository>(Get<BackendTitleDataAPI>(c));
    });
    Single<PlayerExpTableRepository>(container, [](DiContainer& c) {
        return std::make_shared<PlayerExpTableRepository>(Get<BackendTitleDataAPI>(c));
    });
    Single<BattlePassExpTableRepository>(container, [](DiContainer& c) {
        return std::make_shared<BattlePassExpTableRepository>(Get<BackendTitleDataAPI>(c));
    });
    // Pairs each resolver with its own exp table. Both template arguments and the id have to
    // match: a wrong id would hand a consumer levels computed from another table, for instance
    // character levels where player levels were asked for.
    LevelResolver<PlayerLevelResolver, PlayerExpTableRepository>(container, "PlayerLevelResolver");
    LevelResolver<CharacterLevelResolver, CharacterExpTableRepository>(container, "CharacterLevelResolver");
    LevelResolver<BattlePassLevelResolver, BattlePassExpTableRepository>(container, "BattlePassLevelResolver");

    // Achievements, battle passes, login bonuses, schedules, lotteries.
    Single<AchievementRepository>(container, [](DiContainer& c) {
        return std::make_shared<AchievementRepository>(Get<BackendUserReadOnlyDataAPI>(c), Get<BackendTitleDataAPI>(c),
                                                       Get<BackendStatisticsAPI>(c));
    });
    // Bound on its own type because BattlePassRepository takes it as a dependency, and both then
    // work with the same instance.
    Single<EventScheduleRepository>(container, [](DiContainer& c) {
        return std::make_shared<EventScheduleRepository>(Get<BackendTitleDataAPI>(c));
    });
    // Combines title data, the player's read-only data and the inventory with three repositories:
    // the schedule, the battle pass master data and the exp table. All three are bound in this
    // method or were in the container before it.
    Single<BattlePassRepository>(container, [](DiContainer& c) {
        return std::make_shared<BattlePassRepository>(Get<BackendTitleDataAPI>(c), Get<BackendUserReadOnlyDataAPI>(c),
                                                      Get<BackendInventoryAPI>(c), Get<EventScheduleRepository>(c),
                                                      Get<MasterData::BattlePassMasterDataRepository>(c),
                                                      Get<BattlePassExpTableRepository>(c));
    });
    Single<BattlePassRewardTableRepository>(container, [](DiContainer& c) {
        return std::make_shared<BattlePassRewardTableRepository>(Get<BackendTitleDataAPI>(c));
    });
    Single<LoginBonusRepository>(container, [](DiContainer& c) { return std::make_shared<LoginBonusRepository>(Get<BackendTitleDataAPI>(c)); });
    Single<LoginBonusStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<LoginBonusStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    // With the switch on, only this interface turns to a dummy. UserLotteryRepository above is the
    // same object type in both modes.
    Switched<ILotteryRepository, LotteryRepository, LotteryDummyRepository>(container, useDummyAPI_, [](DiContainer& c) {
        return std::make_shared<LotteryRepository>(Get<BackendTitleDataAPI>(c));
    });

    // Local settings.
    Single<OptionSettingRepository>(container, [](DiContainer& c) {
        return std::make_shared<OptionSettingRepository>("", Get<IDeviceQualityDetector>(c));
    });
    Single<BattleCharacterSettingRepository>(container, [](DiContainer& c) {
        // This repository gets its character repository through Inject after construction.
        // Injecting before the return means no consumer can receive it without that dependency.
        // ICharacterRepository is bound further down, so this must not run during installation.
        auto repository = std::make_shared<BattleCharacterSettingRepository>();
        repository->Inject(Get<ICharacterRepository>(c));
        return repository;
    });

    // Characters and their settings.
    Single<CharacterStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<CharacterStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    // Like the status repositories around it, this reads one part of the read-only user data.
    // CharacterRepository below takes all five of them and combines them into character models.
    Single<CharacterSkillPointRepository>(container, [](DiContainer& c) {
        return std::make_shared<CharacterSkillPointRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<ScenarioStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<ScenarioStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<SkillStairsStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<SkillStairsStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<SkillSlotStatusRepository>(container, [](DiContainer& c) {
        return std::make_shared<SkillSlotStatusRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    // The largest set of dependencies here. The status repositories are bound in both modes, but
    // with the switch on the dummy does not ask for them, so they are built only if something else
    // does.
    Switched<ICharacterRepository, CharacterRepository, CharacterDummyRepository>(container, useDummyAPI_, [](DiContainer& c) {
        return std::make_shared<CharacterRepository>(
            Get<MasterData::CharacterMasterDataRepository>(c), Get<BackendInventoryAPI>(c), Get<CharacterSkillPointRepository>(c),
            Get<CharacterStatusRepository>(c), Get<CharacterModelFactory>(c), Get<ScenarioStatusRepository>(c),
            Get<SkillStairsStatusRepository>(c), Get<SkillSlotStatusRepository>(c), Get<TitleDataRepository>(c));
    });
    // Switched by the same flag as ICharacterRepository, so characters and their settings come
    // either both from the backend or both from dummies.
    Switched<ICharacterSettingRepository, CharacterSettingRepository, CharacterSettingDummyRepository>(
        container, useDummyAPI_, [](DiContainer& c) {
            return std::make_shared<CharacterSettingRepository>(
                Get<MasterData::CharacterMasterDataRepository>(c), Get<MasterData::CharacterSkinMasterDataRepository>(c),
                Get<BackendInventoryAPI>(c), Get<BackendCharacterSettingAPI>(c), Get<BackendUserReadOnlyDataAPI>(c));
        });

    // Inventory, currencies, presents, profiles, shareable skills, histories.
    Single<InventoryRepository>(container, [](DiContainer& c) {
        // Mixes the two worlds when the switch is on: the items still come through the backend
        // inventory API, while the characters are those of the dummy repository.
        return std::make_shared<InventoryRepository>(Get<BackendInventoryAPI>(c), Get<MasterData::CharacterSkinMasterDataRepository>(c),
                                                     Get<MasterData::PortableItemMasterDataRepository>(c),
                                                     Get<ICharacterRepository>(c));
    });
    // The real one needs only the inventory API, the same class that supplies items to
    // InventoryRepository.
    Switched<ICurrencyRepository, CurrencyRepository, CurrencyDummyRepository>(container, useDummyAPI_, [](DiContainer& c) {
        return std::make_shared<CurrencyRepository>(Get<BackendInventoryAPI>(c));
    });
    Single<PresentBoxRepository>(container, [](DiContainer& c) { return std::make_shared<PresentBoxRepository>(Get<BackendInventoryAPI>(c)); });
    Single<PlayerPublicProfileRepository>(container, [](DiContainer& c) {
        return std::make_shared<PlayerPublicProfileRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<ShareableSkillRepository>(container, [](DiContainer& c) {
        // The character repository is taken through its interface, so the skills offered follow
        // the dummy characters when the switch is on.
        return std::make_shared<ShareableSkillRepository>(Get<BackendInventoryAPI>(c), Get<MasterData::SkillMasterDataRepository>(c),
                                                          Get<ICharacterRepository>(c));
    });
    // The three history repositories, like the chat ban and last battle result ones after them,
    // depend on the read-only user data alone and ignore the switch.
    Single<GrantedHistoryRepository>(container, [](DiContainer& c) {
        return std::make_shared<GrantedHistoryRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<ConsumedHistoryRepository>(container, [](DiContainer& c) {
        return std::make_shared<ConsumedHistoryRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<PresentBoxHistoryRepository>(container, [](DiContainer& c) {
        return std::make_shared<PresentBoxHistoryRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
    Single<ChatBanInfoRepository>(container, [](DiContainer& c) { return std::make_shared<ChatBanInfoRepository>(Get<BackendUserReadOnlyDataAPI>(c)); });
    Single<LastBattleResultRepository>(container, [](DiContainer& c) {
        return std::make_shared<LastBattleResultRepository>(Get<BackendUserReadOnlyDataAPI>(c));
    });
}

}  // namespace Orvik::Repository
