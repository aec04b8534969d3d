/*
 * Boots the shell and asks the application container for its bindings, to show that the installers
 * wire it as presenters expect. One test runs through a long list of contracts twice, with the
 * dummy API on and off, and checks which repository classes come back. Others look at bindings
 * told apart by id: level resolvers, the currency stream and the scene references. The last test
 * needs no shell and reads a scene collection straight from JSON. The settings switch has to be
 * set before Boot, because the bindings are chosen from it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/AdditionalScene.h"
#include "src/app/AppInstaller.h"
#include "src/app/HeaderInstaller.h"
#include "src/app/IApp.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/behaviour/BackKeyObserver.h"
#include "src/data/ApplicationSessionModel.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/data/OptionSettingModel.h"
#include "src/device/IDeviceQualityDetector.h"
#include "src/device/IOrvikDeviceInfo.h"
#include "src/device/RequestReviewService.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/IBackendAPI.h"
#include "src/repositories/BattlePassLevelResolver.h"
#include "src/repositories/ILevelResolver.h"
#include "src/repositories/CharacterLevelResolver.h"
#include "src/repositories/PlayerLevelResolver.h"
#include "src/settings/AppSetting.h"
#include "src/settings/SettingsAssetException.h"
#include "src/settings/SettingsAssetReader.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/UIManager.h"
#include "tests/app/AppFixture.h"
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
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/AgeLimitationRepository.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/BattlePassExpTableRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/BattleRecordRepository.h"
#include "src/repositories/CatalogDummyRepository.h"
#include "src/repositories/CatalogRepository.h"
#include "src/repositories/CharacterDummyRepository.h"
#include "src/repositories/CharacterExpTableRepository.h"
#include "src/repositories/CharacterRepository.h"
#include "src/repositories/CharacterSettingDummyRepository.h"
#include "src/repositories/CharacterSettingRepository.h"
#include "src/repositories/CharacterSkillPointRepository.h"
#include "src/repositories/CharacterStatusRepository.h"
#include "src/repositories/ChatBanInfoRepository.h"
#include "src/repositories/ConsumedHistoryRepository.h"
#include "src/repositories/CurrencyDummyRepository.h"
#include "src/repositories/CurrencyRepository.h"
#include "src/repositories/EventScheduleRepository.h"
#include "src/repositories/GrantedHistoryRepository.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/LastBattleResultRepository.h"
#include "src/repositories/LazyResultCheckedAtRepository.h"
#include "src/repositories/LobbyCharacterSettingRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/LoginBonusStatusRepository.h"
#include "src/repositories/LotteryDummyRepository.h"
#include "src/repositories/LotteryRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/repositories/PlayerExpTableRepository.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/repositories/PresentBoxHistoryRepository.h"
#include "src/repositories/PresentBoxRepository.h"
#include "src/repositories/ReviewStatusRepository.h"
#include "src/repositories/ScenarioStatusRepository.h"
#include "src/repositories/ShareableSkillRepository.h"
#include "src/repositories/SkillSlotStatusRepository.h"
#include "src/repositories/SkillStairsStatusRepository.h"
#include "src/repositories/StoreDummyRepository.h"
#include "src/repositories/StoreItemStockStatusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/StoreRepository.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/repositories/UserAgreementRepository.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/repositories/UserTitleDisplayNameRepository.h"

namespace Orvik {
namespace {

using Platform::DI::DiContainer;
using Platform::Reactive::Observable;
using Platform::Reactive::Subject;
using Platform::Reactive::Unit;
using Platform::Scenes::SceneReference;

// Pairs a label for failure messages with a function that resolves one contract. The contract's
// type is hidden inside the function, so checks for unrelated types fit in one vector and one loop
// can run them.
struct BindingCheck {
    std::string name;
    std::function<void(DiContainer&)> resolve;
};

// Builds the check for one contract type. An id, where given, is both passed to the container and
// added to the label in quotes, so that bindings sharing a type can be told apart in a failure:
// the three level resolvers read as ILevelResolver "PlayerLevelResolver" and so on.
template <class T>
BindingCheck Check(std::string name, std::string id = "") {
    // The id is captured by copy, because the check runs after this function has returned and its
    // parameters are gone.
    return {name + (id.empty() ? "" : " \"" + id + "\""), [id](DiContainer& c) {
                // A binding may resolve without an exception and still give an empty pointer.
                // Throwing here turns that case into the same kind of failure as a resolve that
                // throws, so the caller handles both in one catch.
                if (!c.Resolve<T>(id)) throw std::runtime_error("resolved to nothing");
            }};
}

// Every binding of the application context, as presenters ask for them.
std::vector<BindingCheck> ApplicationBindings() {
    using I = SceneCollectionInstaller;
    // The list is kept by hand, so a binding is only covered once it has a line here. A contract
    // bound under an id needs that id as the second argument, as the currency and scene entries
    // have. Subject and Observable of one type are listed separately because each is a contract of
    // its own.
    return {
        Check<RequestReviewService>("RequestReviewService"),
        Check<ApplicationSessionModel>("ApplicationSessionModel"),
        Check<IApp>("IApp"),
        Check<CharacterModelFactory>("CharacterModelFactory"),
        Check<UI::LoadingBarrier3D>("LoadingBarrier3D"),
        Check<AdditionalScene>("AdditionalScene"),
        Check<Subject<Unit>>("currency changed subject", AppInstaller::OnCurrencyChangedId),
        Check<Observable<Unit>>("currency changed stream", AppInstaller::OnCurrencyChangedId),
        Check<Subject<LobbyBadgeUpdateModel>>("lobby badge subject"),
        Check<Observable<LobbyBadgeUpdateModel>>("lobby badge stream"),
        Check<Subject<ResolutionLevel>>("resolution subject"),
        Check<Observable<ResolutionLevel>>("resolution stream"),
        Check<HeaderInstaller::AsyncLazy>("HeaderInstaller.AsyncLazy"),
        Check<FooterInstaller::AsyncLazy>("FooterInstaller.AsyncLazy"),
        Check<UI::UIManager>("UIManager"),
        Check<StringTable>("StringTable"),
        Check<BackKeyObserver>("BackKeyObserver"),
        Check<Repository::AchievementRepository>("AchievementRepository"),
        Check<Repository::AgeLimitationRepository>("AgeLimitationRepository"),
        Check<Repository::BattleCharacterSettingRepository>("BattleCharacterSettingRepository"),
        Check<Repository::BattlePassExpTableRepository>("BattlePassExpTableRepository"),
        Check<Repository::BattlePassRepository>("BattlePassRepository"),
        Check<Repository::BattlePassRewardTableRepository>("BattlePassRewardTableRepository"),
        Check<Repository::BattleRecordRepository>("BattleRecordRepository"),
        Check<Repository::CharacterExpTableRepository>("CharacterExpTableRepository"),
        Check<Repository::CharacterSkillPointRepository>("CharacterSkillPointRepository"),
        Check<Repository::CharacterStatusRepository>("CharacterStatusRepository"),
        Check<Repository::ChatBanInfoRepository>("ChatBanInfoRepository"),
        Check<Repository::ConsumedHistoryRepository>("ConsumedHistoryRepository"),
        Check<Repository::EventScheduleRepository>("EventScheduleRepository"),
        Check<Repository::GrantedHistoryRepository>("GrantedHistoryRepository"),
        Check<Repository::InventoryRepository>("InventoryRepository"),
        Check<Repository::LastBattleResultRepository>("LastBattleResultRepository"),
        Check<Repository::LazyResultCheckedAtRepository>("LazyResultCheckedAtRepository"),
        Check<Repository::LobbyCharacterSettingRepository>("LobbyCharacterSettingRepository"),
        Check<Repository::LoginBonusRepository>("LoginBonusRepository"),
        Check<Repository::LoginBonusStatusRepository>("LoginBonusStatusRepository"),
        Check<Repository::OptionSettingRepository>("OptionSettingRepository"),
        Check<Repository::PlayerExpTableRepository>("PlayerExpTableRepository"),
        Check<Repository::PlayerPublicProfileRepository>("PlayerPublicProfileRepository"),
        Check<Repository::PresentBoxHistoryRepository>("PresentBoxHistoryRepository"),
        Check<Repository::PresentBoxRepository>("PresentBoxRepository"),
        Check<Repository::ReviewStatusRepository>("ReviewStatusRepository"),
        Check<Repository::ScenarioStatusRepository>("ScenarioStatusRepository"),
        Check<Repository::ShareableSkillRepository>("ShareableSkillRepository"),
        Check<Repository::SkillSlotStatusRepository>("SkillSlotStatusRepository"),
        Check<Repository::SkillStairsStatusRepository>("SkillStairsStatusRepository"),
        Check<Repository::StoreItemStockStatusRepository>("StoreItemStockStatusRepository"),
        Check<Repository::StoreModelFactory>("StoreModelFactory"),
        Check<Repository::TitleDataRepository>("TitleDataRepository"),
        Check<Repository::TutorialProgressionRepository>("TutorialProgressionRepository"),
        Check<Repository::UserAgreementRepository>("UserAgreementRepository"),
        Check<Repository::UserLotteryRepository>("UserLotteryRepository"),
        Check<Repository::UserTitleDisplayNameRepository>("UserTitleDisplayNameRepository"),
        Check<Repository::ICatalogRepository>("ICatalogRepository"),
        Check<Repository::ICharacterRepository>("ICharacterRepository"),
        Check<Repository::ICharacterSettingRepository>("ICharacterSettingRepository"),
        Check<Repository::ICurrencyRepository>("ICurrencyRepository"),
        Check<Repository::ILotteryRepository>("ILotteryRepository"),
        Check<Repository::IStoreRepository>("IStoreRepository"),
        Check<MasterData::CharacterMasterDataRepository>("CharacterMasterDataRepository"),
        Check<MasterData::CharacterSkinMasterDataRepository>("CharacterSkinMasterDataRepository"),
        Check<MasterData::SkillMasterDataRepository>("SkillMasterDataRepository"),
        Check<MasterData::InGameItemMasterDataRepository>("InGameItemMasterDataRepository"),
        Check<MasterData::PortableItemMasterDataRepository>("PortableItemMasterDataRepository"),
        Check<MasterData::FeedMessageMasterDataRepository>("FeedMessageMasterDataRepository"),
        Check<MasterData::RepairMemoriesMasterDataRepository>("RepairMemoriesMasterDataRepository"),
        Check<MasterData::ProfileFrameMasterDataRepository>("ProfileFrameMasterDataRepository"),
        Check<MasterData::ProfileIconMasterDataRepository>("ProfileIconMasterDataRepository"),
        Check<MasterData::ProfileTitleMasterDataRepository>("ProfileTitleMasterDataRepository"),
        Check<MasterData::StageMasterDataRepository>("StageMasterDataRepository"),
        Check<MasterData::SeasonMasterDataRepository>("SeasonMasterDataRepository"),
        Check<MasterData::BattlePassMasterDataRepository>("BattlePassMasterDataRepository"),
        Check<RemoteAPI::BackendInventoryAPI>("BackendInventoryAPI"),
        Check<RemoteAPI::BackendCharacterSettingAPI>("BackendCharacterSettingAPI"),
        Check<RemoteAPI::BackendCatalogAPI>("BackendCatalogAPI"),
        Check<RemoteAPI::BackendStoreAPI>("BackendStoreAPI"),
        Check<RemoteAPI::BackendPurchaseItemAPI>("BackendPurchaseItemAPI"),
        Check<RemoteAPI::BackendFriendAPI>("BackendFriendAPI"),
        Check<RemoteAPI::BackendProfileAPI>("BackendProfileAPI"),
        Check<RemoteAPI::BackendAchievementAPI>("BackendAchievementAPI"),
        Check<RemoteAPI::BackendRepairMemoriesAPI>("BackendRepairMemoriesAPI"),
        Check<RemoteAPI::BackendPresentBoxAPI>("BackendPresentBoxAPI"),
        Check<RemoteAPI::BackendPubSubAPI>("BackendPubSubAPI"),
        Check<RemoteAPI::BackendTitleDataAPI>("BackendTitleDataAPI"),
        Check<RemoteAPI::BackendOtherPlayerAPI>("BackendOtherPlayerAPI"),
        Check<RemoteAPI::BackendUserReadOnlyDataAPI>("BackendUserReadOnlyDataAPI"),
        Check<RemoteAPI::BackendUserDataAPI>("BackendUserDataAPI"),
        Check<RemoteAPI::BackendBattlePassAPI>("BackendBattlePassAPI"),
        Check<RemoteAPI::BackendBattleAPI>("BackendBattleAPI"),
        Check<RemoteAPI::BackendEntryAPI>("BackendEntryAPI"),
        Check<RemoteAPI::BackendStatisticsAPI>("BackendStatisticsAPI"),
        Check<RemoteAPI::BackendHeartbeatAPI>("BackendHeartbeatAPI"),
        Check<ILevelResolver>("ILevelResolver", "PlayerLevelResolver"),
        Check<ILevelResolver>("ILevelResolver", "CharacterLevelResolver"),
        Check<ILevelResolver>("ILevelResolver", "BattlePassLevelResolver"),
        Check<RemoteAPI::ApiCacheController>("ApiCacheController"),
        Check<RemoteAPI::IBackendAPI>("IBackendAPI"),
        Check<IOrvikDeviceInfo>("IOrvikDeviceInfo"),
        Check<IDeviceQualityDetector>("IDeviceQualityDetector"),
        Check<SceneReference>("scene", I::HomeSceneAssetReferenceId),
        Check<SceneReference>("scene", I::CharacterTopSceneAssetReferenceId),
        Check<SceneReference>("scene", I::GachaSceneAssetReferenceId),
        Check<SceneReference>("scene", I::GachaStageSceneAssetReferenceId),
        Check<SceneReference>("scene", I::ShopSceneAssetReferenceId),
        Check<SceneReference>("scene", I::CharacterSkillSceneAssetReferenceId),
        Check<SceneReference>("scene", I::RepairMemoriesSceneAssetReferenceId),
        Check<SceneReference>("scene", I::BattleTopSceneAssetReferenceId),
        Check<SceneReference>("scene", I::BattleMatchMakingSceneAssetReferenceId),
        Check<SceneReference>("scene", I::SkinSceneAssetReferenceId),
        Check<SceneReference>("scene", I::BattleTutorialSceneAssetReferenceId),
    };
}

// The shell booted to its first scene, with the settings' dummy switch as the test asks.
class AppInstallerTest : public Testing::AppFixture {
protected:
    void TearDown() override {
        // The base goes first, so the settings are still in place while the engine takes its
        // objects down. Only then is the instance dropped, which keeps one test's dummy switch
        // from reaching the next.
        AppFixture::TearDown();
        AppSetting::SetInstance(nullptr);
    }

    // Replaces the settings instance with the shipped one, changed in a single value. Call it
    // before Boot: the container is built during the boot, and a later change wouldn't swap
    // repositories that are already bound.
    void UseDummyAPI(bool on) {
        // Starting from the real asset keeps every other setting at its shipped value, so the test
        // boots as the application does apart from the switch.
        auto json = nlohmann::json::parse(SettingsAssetReader::LoadText("AppSetting"));
        json["useDummyAPI"] = on;
        // FromJson takes text, so the edited document is written out again and goes through the
        // same reading as the asset itself.
        AppSetting::SetInstance(AppSetting::FromJson(json.dump(), "AppSetting"));
    }
    // The pointer is dereferenced without a check, so the application context must exist. Each
    // test here calls this only after Boot has succeeded.
    DiContainer& Container() { return *Platform::Scenes::SceneContext::ApplicationContainer(); }
};

// Adds a bool parameter to the fixture, so the same test body runs once for each position of the
// dummy switch while the plain tests above the parameter stay unaffected.
class AppInstallerSwitchTest : public AppInstallerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AppInstallerSwitchTest, EveryBindingResolvesAndTheSwitchPicksTheRepositories) {
    // The parameter goes into the settings before the boot, and the same value is the expected
    // answer further down.
    UseDummyAPI(GetParam());
    // Fatal on purpose: without a finished boot there may be no container, and the checks below
    // would dereference it.
    ASSERT_TRUE(Boot());
    for (const auto& check : ApplicationBindings()) {
        try {
            // Each check has its own try block, so one broken binding is reported by name and the
            // loop goes on. A single run then lists every failing binding instead of just the
            // first.
            check.resolve(Container());
        } catch (const std::exception& e) {
            ADD_FAILURE() << check.name << ": " << e.what();
        }
    }
    bool dummy = GetParam();
    // The cast gives a pointer only if the object behind the contract is the dummy class, and
    // comparing that with the switch tests both directions: with the switch on it must be the
    // dummy, with it off it must not be. In the second case the test doesn't say which other class
    // is bound. The five lines below do the same for their contracts.
    EXPECT_EQ(dynamic_cast<Repository::StoreDummyRepository*>(Container().Resolve<Repository::IStoreRepository>().get()) != nullptr, dummy);
    EXPECT_EQ(dynamic_cast<Repository::CharacterDummyRepository*>(Container().Resolve<Repository::ICharacterRepository>().get()) != nullptr, dummy);
    EXPECT_EQ(dynamic_cast<Repository::CharacterSettingDummyRepository*>(Container().Resolve<Repository::ICharacterSettingRepository>().get()) != nullptr, dummy);
    EXPECT_EQ(dynamic_cast<Repository::CurrencyDummyRepository*>(Container().Resolve<Repository::ICurrencyRepository>().get()) != nullptr, dummy);
    EXPECT_EQ(dynamic_cast<Repository::CatalogDummyRepository*>(Container().Resolve<Repository::ICatalogRepository>().get()) != nullptr, dummy);
    EXPECT_EQ(dynamic_cast<Repository::LotteryDummyRepository*>(Container().Resolve<Repository::ILotteryRepository>().get()) != nullptr, dummy);
    // Two resolves must give the same object. With a new repository for each caller, presenters
    // would each hold their own inventory.
    EXPECT_EQ(Container().Resolve<Repository::InventoryRepository>(), Container().Resolve<Repository::InventoryRepository>())
        << "the inventory is the backend's either way, one instance";
    // A binding can resolve and still log an error on the way. The capture began in SetUp, so
    // errors logged during the boot count as well.
    EXPECT_FALSE(log->Contains(Platform::Core::LogType::Error, ""));
}

// Bool() yields false and true, and the lambda turns them into readable test names ending in
// "Backend" and "Dummy" in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(DummySwitch, AppInstallerSwitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dummy" : "Backend"; });

TEST_F(AppInstallerTest, LevelResolversAnswerOnlyByTheirIds) {
    ASSERT_TRUE(Boot());
    // Three resolvers share this contract, so asking without an id has no single answer.
    // TryResolve reports that as an empty result, which can be checked without catching an
    // exception.
    EXPECT_FALSE(Container().TryResolve<ILevelResolver>());
    // The binding list above only proves that each id gives something. The casts here prove that
    // each id gives its own class, so two swapped ids would fail in this test alone.
    EXPECT_NE(dynamic_cast<Repository::CharacterLevelResolver*>(Container().Resolve<ILevelResolver>("CharacterLevelResolver").get()), nullptr);
    EXPECT_NE(dynamic_cast<Repository::PlayerLevelResolver*>(Container().Resolve<ILevelResolver>("PlayerLevelResolver").get()), nullptr);
    EXPECT_NE(dynamic_cast<Repository::BattlePassLevelResolver*>(Container().Resolve<ILevelResolver>("BattlePassLevelResolver").get()), nullptr);
}

TEST_F(AppInstallerTest, TheCurrencyChangedSubjectIsOneInstanceUnderBothContracts) {
    ASSERT_TRUE(Boot());
    // The stream is resolved twice and the subject once, all under one id, so that both repeated
    // resolves and the two contracts can be compared.
    auto first = Container().Resolve<Observable<Unit>>(AppInstaller::OnCurrencyChangedId);
    auto second = Container().Resolve<Observable<Unit>>(AppInstaller::OnCurrencyChangedId);
    auto subject = Container().Resolve<Subject<Unit>>(AppInstaller::OnCurrencyChangedId);
    EXPECT_EQ(first, second);
    // The two pointers have different static types, so they are compared as plain addresses. This
    // holds as long as the Observable part sits at the start of the Subject object; with a base
    // class placed before it, one object could show two addresses.
    EXPECT_EQ(static_cast<const void*>(first.get()), static_cast<const void*>(subject.get()));
    int heard = 0;
    // Each handle gets its own subscriber, so the count tells whether a value sent into the
    // subject reaches listeners on both.
    auto a = first->Subscribe([&](const Unit&) { ++heard; });
    auto b = second->Subscribe([&](const Unit&) { ++heard; });
    subject->OnNext(Unit{});
    // One OnNext times two subscribers makes 2. If either stream were a separate instance, its
    // subscriber would hear nothing and the count would stay lower.
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(Container().TryResolve<Observable<Unit>>()) << "only under its id";
    // The container keeps the subject alive after this body ends, while the handlers refer to a
    // local counter. Disposing both subscriptions here makes sure that nothing calls into a
    // variable that is gone.
    a->Dispose();
    b->Dispose();
}

TEST_F(AppInstallerTest, APresenterGetsTheSceneOfItsIdFromTheSceneCollection) {
    ASSERT_TRUE(Boot());
    auto shop = Container().Resolve<SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId);
    // The address comes from the shipped scene collection, so moving or renaming the scene there
    // means changing this line too.
    EXPECT_EQ(shop->Address(), "Assets/Orvik/Scenes/Shop.scene");
    // A second id with a different address shows that the id really selects the scene, and that
    // the container doesn't hand out one reference for all of them.
    EXPECT_EQ(Container().Resolve<SceneReference>(SceneCollectionInstaller::RepairMemoriesSceneAssetReferenceId)->Address(),
              "Assets/Orvik/Scenes/RepairMemories.scene");
    // Keys are compared, not pointers: two resolves under one id must name the same scene, whether
    // or not they share an object.
    EXPECT_EQ(shop->RuntimeKey(), Container().Resolve<SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId)->RuntimeKey());
    EXPECT_FALSE(Container().TryResolve<SceneReference>()) << "scenes are bound under their ids only";
}

// Works on the installer and a bare container alone, so it needs neither the fixture nor a boot.
TEST(SceneCollectionInstallerTest, TheAssetNamesEachSceneByItsSerializedField) {
    // The key must match the serialized field letter for letter: it is "repairMemorie..." without
    // an s, while the id used to resolve the scene is spelled "RepairMemories...".
    auto installer = SceneCollectionInstaller::FromJson(R"({"repairMemorieSceneAssetReference": "Story.scene", "shopSceneAssetReference": ""})", "Test");
    EXPECT_EQ(installer->repairMemorieSceneAssetReference.Address(), "Story.scene");
    EXPECT_FALSE(installer->shopSceneAssetReference.RuntimeKeyIsValid());
    // A field left out of the JSON isn't an error. The read goes on and leaves a reference without
    // a valid key, so code that loads a scene has to ask RuntimeKeyIsValid first.
    EXPECT_FALSE(installer->HomeSceneAssetReference.RuntimeKeyIsValid()) << "absent: no scene";
    DiContainer container;
    // Installing works although the shop and home references have no valid key, so an incomplete
    // collection doesn't stop the container from being built.
    container.Install(*installer);
    // Closes the path from JSON field to installer member to container id: the address read from
    // the text comes back out under the id that presenters use.
    EXPECT_EQ(container.Resolve<SceneReference>(SceneCollectionInstaller::RepairMemoriesSceneAssetReferenceId)->Address(), "Story.scene");
    // The text is valid JSON, but a number can't name a scene. The reader reports this as a
    // settings error instead of leaving the reference empty, so a wrong type is told apart from an
    // absent field.
    EXPECT_THROW(SceneCollectionInstaller::FromJson(R"({"shopSceneAssetReference": 3})", "Test"), SettingsAssetException);
    // An array also parses as JSON but has no named fields, so the root must be an object. It
    // fails with the same exception type as a bad field, and callers need only one catch for both.
    EXPECT_THROW(SceneCollectionInstaller::FromJson("[]", "Test"), SettingsAssetException);
}

}  // namespace
}  // namespace Orvik
