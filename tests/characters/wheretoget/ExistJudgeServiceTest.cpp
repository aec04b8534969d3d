/*
 * Asks ExistJudgeService whether items can be had from stores, achievements, lotteries, the battle
 * pass, login bonuses and story scenarios. The first fixture feeds it in-memory stores, a catalog
 * and drop tables whose bundles and tables nest in different ways, so an answer shows how far the
 * service opens them. ExpectAnswers puts the same ids to the single and the list form and wants
 * the same result from both. Further tests pin the order of reads, the time boundaries and the
 * exception types. The second fixture puts the questions to the shipped data, with nothing of the
 * seed in play.
 */
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/SystemClock.h"
#include "src/characters/wheretoget/ExistJudgeService.h"
#include "src/data/DateTime.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/repositories/AchievementRepository.h"
#include "src/repositories/BattlePassRepository.h"
#include "src/repositories/BattlePassRewardTableRepository.h"
#include "src/repositories/ICatalogRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/LoginBonusRepository.h"
#include "src/repositories/StoreItemStockStatusRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "tests/repositories/RepositoryFixture.h"

namespace Orvik::Characters {
namespace {

using Platform::Async::Task;
using Platform::Backend::CatalogItem;
using Platform::Backend::CatalogItemBundleInfo;
using Platform::Backend::ResultTableNode;
using Repository::IStoreRepository;
using Map = ExistJudgeService::ExistMap;

constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
// SetUp registers this id as a bundle holding Plain and the next one as a plain item. The story
// test thus covers a reward matched by its contents (Plain for Aoi) and a reward matched by its
// own id (Onibi).
constexpr const char* AoiScenarioReward = "755b4747-de5f-4086-b1a8-221d2fb804d5";
constexpr const char* OnibiScenarioReward = "cb7ac848-7523-457a-b0b6-515e8eeb5113";
constexpr const char* TutorialLottery = "TutorialLottery";

Platform::Core::SystemClock::TimePoint At(const char* iso) { return ParseIsoDateTime(iso); }

// Stores, catalog and drop tables held in memory, with every read recorded in order.
class SeedStores : public IStoreRepository {
public:
    // Both store reads end in the same map, because GetStore ignores the catalog version it is
    // given. A store read through either call therefore leaves the same entry in reads.
    Task<std::shared_ptr<const StoreItems>> GetPrimaryStore(std::string storeId) override {
        return GetStore(Repository::StoreModelFactory::DefaultCatalogVersion, std::move(storeId));
    }
    Task<std::shared_ptr<const StoreItems>> GetStore(std::string, std::string storeId) override {
        // Logged before the failure check, so an attempt on a failing store shows up in reads as
        // well.
        reads.push_back("store:" + storeId);
        // The function is a coroutine, so the exception travels through the task and not straight
        // out of the call. An id that is in both failing and stores still throws.
        if (failing.count(storeId)) throw std::runtime_error("store read failed");
        auto it = stores.find(storeId);
        // An unknown id gives a null pointer and no exception; the Ghost store in the first test
        // depends on that.
        co_return it == stores.end() ? nullptr : std::make_shared<const StoreItems>(it->second);
    }
    Task<std::vector<std::string>> GetActiveStoreIds() override {
        reads.push_back("ids");
        co_return activeIds;
    }
    // Leaves no entry in reads, so the sequences expected by the tests hold ids, stores and tables
    // but no catalog loads.
    Task<std::shared_ptr<const Catalog>> GetCatalog(std::string) override {
        co_return std::make_shared<const Catalog>(catalog);
    }
    Task<std::shared_ptr<const DropTable>> GetDropTableLineup(std::string itemId) override {
        reads.push_back("table:" + itemId);
        auto it = tables.find(itemId);
        co_return it == tables.end() ? nullptr : std::make_shared<const DropTable>(it->second);
    }

    // Replaces a store already held under the id. The items are not looked up in the catalog, and
    // they keep the order given, which lets a test reach the last one through back().
    void Store(const std::string& id, const std::vector<std::string>& items) {
        StoreItems store;
        store.StoreId = id;
        store.CatalogVersion = "0.0.1";
        for (const auto& item : items) store.Store.push_back({item, {{"GD", 100}}, std::nullopt});
        stores[id] = store;
    }

    // Independent of stores: an id listed here needs no store behind it. The order is the one the
    // service receives, and the test of the first match relies on it.
    std::vector<std::string> activeIds;
    std::map<std::string, StoreItems> stores;
    std::set<std::string> failing;
    Catalog catalog;
    std::map<std::string, DropTable> tables;
    std::vector<std::string> reads;
};

// The default catalog: the seed's items less those a test leaves out.
class SeedCatalog : public Repository::ICatalogRepository {
public:
    explicit SeedCatalog(const SeedStores& stores) : stores_(stores) {}
    Task<std::shared_ptr<const Catalog>> GetAll() override {
        // Copied from the seed on each call, so items added after construction are seen, and
        // erasing the missing ids leaves the seed's own catalog whole.
        auto catalog = stores_.catalog;
        for (const auto& id : missing) catalog.erase(id);
        co_return std::make_shared<const Catalog>(catalog);
    }
    std::set<std::string> missing;

private:
    // Not owned: the SeedStores must outlive this object. In the fixture the member stores is
    // declared before seedCatalog and so is destroyed after it.
    const SeedStores& stores_;
};

// The repositories of the application over the backend in process, with stores, catalog and drop
// tables of our own: plain items, bundles of items, bundles of bundles and bundles of tables.
class ExistJudgeServiceTest : public Repository::Testing::RepositoryFixture {
protected:
    void SetUp() override {
        RepositoryFixture::SetUp();
        std::ifstream in(ORVIK_SOURCE_DIR "/assets/Resources/AppSetting.json");
        auto setting = nlohmann::ordered_json::parse(in);
        // Makes the setting name the lottery that the line-up test calls TutorialLottery. With
        // another id there, that lottery would count as an ordinary open one and G4 would be
        // found.
        setting["tutorialGachaLotteryId"] = TutorialLottery;
        AppSetting::SetInstance(AppSetting::FromJson(setting.dump(), "AppSetting"));

        // Items that hold nothing. Some are placed in a store, bundle, table or reward, while
        // others, such as Other and BP3, serve as ids to be answered with false.
        for (const auto* id : {"Plain", "A", "B", "C", "D", "E", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "Missing",
                               "SoldOut", "BP1", "BP2", "BP3", "Ach", "AchItem", "Day1", "Day7", "Other", OnibiScenarioReward})
            Item(id);
        Bundle("Direct", {"A"});                 // A directly
        Bundle("Inner", {"B"}, {"T_C"});         // B directly, C through its table
        Bundle("Nested", {"Inner"}, {"T_C"});    // the same table once more
        Bundle("TableBundle", {}, {"T_D"});      // D through its own table
        Bundle("NodeBundle", {"E"});             // a table node that is a bundle
        Bundle("GBundle", {"G2"});               // a line-up bundle holding G2
        Bundle("GTables", {}, {"T_G3"});         // a line-up bundle holding G3 only through a table
        Bundle(AoiScenarioReward, {"Plain"});
        Table("T_C", {"C"});
        Table("T_D", {"D", "NodeBundle"});
        Table("T_G3", {"G3"});
        // One table with four kinds of node: a plain item, a bundle with an item, a bundle with
        // just a table, and an item the default catalog lacks. Asked about this table, the service
        // should find G1 and G2 but not G3 or Missing.
        Table("T_Open", {"G1", "GBundle", "GTables", "Missing"});
        Table("T_Tutorial", {"G4"});
        Table("T_Closed", {"G5"});
        Table("T_NoStart", {"G6"});
        Table("T_NoEnd", {"G7"});
        Table("T_AtStart", {"G8"});
        seedCatalog = std::make_shared<SeedCatalog>(*stores);
        // Missing stays in the catalog that the stores return and is absent from the one injected
        // as the default catalog. Rewards and line-ups naming it can therefore be listed and still
        // answer false.
        seedCatalog->missing = {"Missing"};

        // Built on the same stores object as the service, so that the models it makes and the
        // stores the service reads come from one seed. It has to exist before Inject hands it
        // over.
        factory = std::make_shared<Repository::StoreModelFactory>(
            Get<MasterData::CharacterMasterDataRepository>(), Get<MasterData::CharacterSkinMasterDataRepository>(),
            Get<MasterData::PortableItemMasterDataRepository>(), Get<MasterData::ProfileFrameMasterDataRepository>(),
            Get<MasterData::ProfileIconMasterDataRepository>(), Get<MasterData::ProfileTitleMasterDataRepository>(), stores,
            Get<Repository::StoreItemStockStatusRepository>(), Get<StringTable>());
        service.Inject(stores, factory, Get<Repository::ILotteryRepository>(), seedCatalog, Get<Repository::BattlePassRepository>(),
                       Get<Repository::BattlePassRewardTableRepository>(), Get<Repository::AchievementRepository>(),
                       Get<Repository::LoginBonusRepository>(), std::make_shared<RemoteAPI::BackendEntryAPI>(),
                       Get<Repository::ICharacterRepository>());
    }
    // The setting is a process-wide instance. Clearing it keeps the replaced tutorial lottery id
    // from reaching tests that run later in the same process.
    void TearDown() override {
        AppSetting::SetInstance(nullptr);
        RepositoryFixture::TearDown();
    }

    void Item(const std::string& id) { stores->catalog[id] = CatalogItem{id, "Token", "0.0.1", id, "", {}, {}, {}, {}, {}}; }
    // Items and tables go into separate lists because the service treats them differently: in the
    // store test A is found as a bundled item, while C is found through a bundled table.
    void Bundle(const std::string& id, std::vector<std::string> items, std::vector<std::string> tables = {}) {
        CatalogItemBundleInfo bundle;
        bundle.BundledItems = std::move(items);
        bundle.BundledResultTables = std::move(tables);
        stores->catalog[id] = CatalogItem{id, "Bundle", "0.0.1", id, "", {}, {}, {}, bundle, {}};
    }
    // Adds to the table if the id already has one, so a second call with the same id extends the
    // line-up instead of replacing it.
    void Table(const std::string& id, const std::vector<std::string>& items) {
        auto& nodes = stores->tables[id];
        for (const auto& item : items) nodes.push_back({Platform::Backend::ResultTableNodeType::ItemId, item, 1});
    }

    bool Single(const std::function<Task<bool>(const std::string&)>& ask, const std::string& id) { return Await(ask(id)); }

    // Every id alone and all together: the list answers each id as the single form does.
    void ExpectAnswers(const std::function<Task<bool>(const std::string&)>& single,
                       const std::function<Task<Map>(std::vector<std::string>)>& list, const Map& expected) {
        // Asks once per id and then once for the whole list, so n expected entries cost n + 1
        // calls to the service. The login bonus test counts its requests by this.
        std::vector<std::string> ids;
        for (const auto& [id, want] : expected) {
            ids.push_back(id);
            EXPECT_EQ(Single(single, id), want) << id;
        }
        // Compares whole maps: an id left out of the answer or one added to it fails the test just
        // as a wrong value does.
        EXPECT_EQ(Await(list(ids)), expected);
    }

    std::shared_ptr<SeedStores> stores = std::make_shared<SeedStores>();
    std::shared_ptr<SeedCatalog> seedCatalog;
    std::shared_ptr<Repository::StoreModelFactory> factory;
    ExistJudgeService service;
};

TEST_F(ExistJudgeServiceTest, StoreItemsMatchByIdContentsAndInnerTables) {
    stores->activeIds = {"Ghost", "Main"};  // a store the backend does not know is passed over
    stores->Store("Main", {"Plain", "Direct", "Nested", "SoldOut"});
    // Out of its sale period and out of stock: it still counts.
    stores->stores["Main"].Store.back().CustomData =
        R"({"Schedule":{"StartAt":"2020-01-01T00:00:00Z","EndAt":"2020-02-01T00:00:00Z"},"StockPerUser":{"Id":"stock_sold","Count":1}})";
    // One purchase against a StockPerUser count of 1 uses up the stock, so SoldOut is unavailable
    // on two grounds, its period and its stock, and must still be found.
    StoreReadOnly("StoreItemStockStatus", R"([{"StoreStockId":"stock_sold","PurchaseCount":1}])");
    ExpectAnswers([&](const std::string& id) { return service.IsStoreExist(id); },
                  [&](std::vector<std::string> ids) { return service.IsStoreExist(std::move(ids)); },
                  {{"Plain", true},
                   {"plain", false},  // ids compare exactly
                   {"A", true},       // in a bundle
                   {"Inner", true},   // the bundle inside
                   {"B", false},      // only in the bundle inside
                   {"C", true},       // through the inner bundle's table
                   {"SoldOut", true},
                   {"Other", false}});
}

TEST_F(ExistJudgeServiceTest, ARewardBundleMatchesThroughItsOwnTablesWithoutOpeningTheirNodes) {
    // The first two rewards name bundles, and each row gives an ItemId that differs from its
    // RewardId. Other is a catalog item and the ItemId of two rows, so its false answer comes from
    // the field being ignored and not from an unknown id.
    SetTitleData("Achievements", R"([{"AchievementId":"X","StatisticsName":"S","Description":"","Category":"Permanent",
        "ResetType":0,"DisplayOrder":1,"Notifiable":false,"Rewards":[{"RewardId":"TableBundle","ItemId":"Other","Count":1},
        {"RewardId":"Nested","ItemId":"Other","Count":2},{"RewardId":"Ach","ItemId":"AchItem","Count":3}]}])");
    ExpectAnswers([&](const std::string& id) { return service.IsAchievementExist(id); },
                  [&](std::vector<std::string> ids) { return service.IsAchievementExist(std::move(ids)); },
                  {{"D", true},           // the bundle's own table
                   {"NodeBundle", true},  // a node stands for itself
                   {"E", false},          // and is not opened
                   {"C", true},           // listed by the bundle and its inner bundle
                   {"Ach", true},         // through RewardId
                   {"AchItem", false},    // never through ItemId
                   {"Other", false}});
}

TEST_F(ExistJudgeServiceTest, OpenLotteriesMatchTheirLineUpsByContentsOnly) {
    // The instant sits exactly on the EndAt of Closed and the StartAt of AtStart, which makes the
    // period half-open: the start belongs to it and the end does not.
    Platform::Core::ScopedFixedClock clock(At("2026-06-01T00:00:00Z"));
    // An empty start or end leaves the key out of the JSON altogether, which is a different case
    // from a key with an empty text.
    const auto lottery = [](const char* id, const char* start, const char* end, const char* table) {
        nlohmann::json json = {{"LotteryId", id}, {"DisplayOrder", 1}, {"LineUps", {{{"RandomTableId", table}}}}};
        if (*start) json["StartAt"] = start;
        if (*end) json["EndAt"] = end;
        return json;
    };
    // The period limits a lottery only when both ends are given. On 1 June 2026 NoStart is four
    // months past its EndAt and NoEnd seven months ahead of its StartAt, yet G6 and G7 are both
    // expected to be found.
    nlohmann::json lotteries = {lottery(TutorialLottery, "", "", "T_Tutorial"),
                                lottery("Open", "2026-01-01T00:00:00Z", "2027-01-01T00:00:00Z", "T_Open"),
                                lottery("Closed", "2026-01-01T00:00:00Z", "2026-06-01T00:00:00Z", "T_Closed"),
                                lottery("AtStart", "2026-06-01T00:00:00Z", "2026-07-01T00:00:00Z", "T_AtStart"),
                                lottery("NoStart", "", "2026-02-01T00:00:00Z", "T_NoStart"),
                                lottery("NoEnd", "2027-01-01T00:00:00Z", "", "T_NoEnd")};
    SetTitleData("Lotteries", lotteries.dump());
    ExpectAnswers([&](const std::string& id) { return service.IsGachaExist(id); },
                  [&](std::vector<std::string> ids) { return service.IsGachaExist(std::move(ids)); },
                  {{"G1", true},
                   {"GBundle", false},  // a bundle is matched by what it holds, not by itself
                   {"G2", true},        // in a line-up bundle
                   {"G3", false},       // only through a line-up bundle's table
                   {"Missing", false},  // not in the default catalog
                   {"G4", false},       // the tutorial lottery, open at any time
                   {"G5", false},       // closed at its EndAt
                   {"G8", true},        // open at its StartAt
                   {"G6", true},        // no StartAt
                   {"G7", true}});      // no EndAt, before its StartAt
}

TEST_F(ExistJudgeServiceTest, WithoutLotteriesInTitleDataNothingIsOpen) {
    // Takes the key away rather than setting an empty list. The service is to answer false for
    // each id asked, not to fail, and the list form still returns an entry for both.
    SetTitleData("Lotteries", std::nullopt);
    EXPECT_FALSE(Await(service.IsGachaExist("G1")));
    EXPECT_EQ(Await(service.IsGachaExist(std::vector<std::string>{"G1", "G2"})), (Map{{"G1", false}, {"G2", false}}));
}

TEST_F(ExistJudgeServiceTest, BattlePassRowsOfBothTracksCountWhileThePassIsInSession) {
    // Level 2 and level 4 are premium rows and count like the free ones. Level 4 names the bundle
    // Direct, so A is found by opening it. Level 3 names an item outside the default catalog and
    // yields nothing.
    SetTitleData("BattlePassRewardTable", R"([
        {"BattlePassId":"BattlePass01","Level":1,"RewardId":"BP1","Premium":false,"Promoted":false},
        {"BattlePassId":"BattlePass01","Level":2,"RewardId":"BP2","Premium":true,"Promoted":false},
        {"BattlePassId":"BattlePass01","Level":3,"RewardId":"Missing","Premium":false,"Promoted":false},
        {"BattlePassId":"BattlePass01","Level":4,"RewardId":"Direct","Premium":true,"Promoted":false}])");
    Platform::Core::ScopedFixedClock clock(At("2026-01-01T00:00:00Z"));  // the pass's StartAt
    ExpectAnswers([&](const std::string& id) { return service.IsBattlePassExist(id); },
                  [&](std::vector<std::string> ids) { return service.IsBattlePassExist(std::move(ids)); },
                  {{"BP1", true}, {"BP2", true}, {"A", true}, {"Missing", false}, {"BP3", false}});
    // Moving the clock is the sole change, so BP1 turning from true to false shows that the pass's
    // period decides. As with lotteries, the end instant is already outside.
    clock.Set(At("2028-01-01T00:00:00Z"));  // its EndAt
    EXPECT_FALSE(Await(service.IsBattlePassExist("BP1")));
}

TEST_F(ExistJudgeServiceTest, APassInSessionWithoutRewardRowsFails) {
    // An empty table is not read as a pass without rewards: with a pass in session the lookup of
    // its rows throws, in contrast to missing lotteries, which answer false.
    SetTitleData("BattlePassRewardTable", "[]");
    Platform::Core::ScopedFixedClock clock(At("2026-06-01T00:00:00Z"));
    EXPECT_THROW(Await(service.IsBattlePassExist("BP1")), std::out_of_range);
}

TEST_F(ExistJudgeServiceTest, EveryDayOfTheBonusesEntryListsCounts) {
    // The reply below names DailyLogin with day 1, yet Day7 is expected to be found. The reply
    // selects the bonus by its Id, and the rows of that Id supply the items whatever their day.
    SetTitleData("LoginBonusRewardTable", R"([{"Id":"DailyLogin","Day":1,"ItemId":"Day1"},
        {"Id":"DailyLogin","Day":4,"ItemId":"Missing"},{"Id":"DailyLogin","Day":7,"ItemId":"Day7"}])");
    // Result is JSON held as text inside the reply, so it is parsed a second time to reach
    // LoginBonusResult.
    Stub("Entry", {{"Status", "ok"}, {"Result", R"({"LoginBonusResult":[{"Id":"DailyLogin","Day":1}]})"}});
    ExpectAnswers([&](const std::string& id) { return service.IsLoginBonusExist(id); },
                  [&](std::vector<std::string> ids) { return service.IsLoginBonusExist(std::move(ids)); },
                  {{"Day1", true}, {"Day7", true}, {"Missing", false}, {"Other", false}});
    // The same request as the lobby's, on every call.
    const auto calls = transport->Bodies("ExecuteFunction").size() + transport->Bodies("ExecuteCloudScript").size();
    // Four ids asked singly plus one list call make five requests; a cached reply would give
    // fewer. The total of function and script calls is printed if the count is off.
    EXPECT_EQ(FunctionCalls("Entry"), 5u) << calls;
}

TEST_F(ExistJudgeServiceTest, EntryWithoutBonusesAnswersFalseAndAnUnknownBonusFails) {
    // Three replies told apart: an empty list means no bonus and answers false, an Id without
    // reward rows throws out_of_range, and a reply lacking LoginBonusResult throws runtime_error.
    // The two exception types are unrelated below std::exception, so neither check can pass on the
    // other's error.
    Stub("Entry", {{"Status", "ok"}, {"Result", R"({"LoginBonusResult":[]})"}});
    EXPECT_FALSE(Await(service.IsLoginBonusExist("Day1")));
    EXPECT_EQ(Await(service.IsLoginBonusExist(std::vector<std::string>{"Day1"})), (Map{{"Day1", false}}));
    Stub("Entry", {{"Status", "ok"}, {"Result", R"({"LoginBonusResult":[{"Id":"NoSuchBonus"}]})"}});
    EXPECT_THROW(Await(service.IsLoginBonusExist("Day1")), std::out_of_range);
    Stub("Entry", {{"Status", "ok"}, {"Result", R"({"Granted":[]})"}});
    EXPECT_THROW(Await(service.IsLoginBonusExist("Day1")), std::runtime_error);
}

TEST_F(ExistJudgeServiceTest, StoryRewardsAreTheCharactersOwnScenarios) {
    ExpectAnswers([&](const std::string& id) { return service.IsStoryRewardExist(id, CharacterId(Aoi)); },
                  [&](std::vector<std::string> ids) { return service.IsStoryRewardExist(std::move(ids), CharacterId(Aoi)); },
                  {{"Plain", true}, {OnibiScenarioReward, false}});
    // The same two ids with the other character give the opposite answers, which shows that the
    // character picks the scenarios. An unknown character throws and is not answered with false.
    EXPECT_TRUE(Await(service.IsStoryRewardExist(OnibiScenarioReward, CharacterId(Onibi))));
    EXPECT_FALSE(Await(service.IsStoryRewardExist("Plain", CharacterId(Onibi))));
    EXPECT_THROW(Await(service.IsStoryRewardExist("Plain", CharacterId("00000000-0000-4000-8000-000000000001"))),
                 std::out_of_range);
}

TEST_F(ExistJudgeServiceTest, TheSingleFormEndsAtItsFirstMatchTheListFormReadsEverything) {
    // The order matters: First must come before Broken for the single form to find Plain and stop
    // without touching the store that throws.
    stores->activeIds = {"First", "Broken"};
    stores->Store("First", {"Plain"});
    stores->failing = {"Broken"};
    EXPECT_TRUE(Await(service.IsStoreExist("Plain")));
    // Has to be checked before the next calls, since reads keeps growing through the test.
    EXPECT_EQ(stores->reads, (std::vector<std::string>{"ids", "store:First"}));
    // The list form goes on to Broken although its one id is already found. The single form gets
    // there too when First does not hold the id, as with Other.
    EXPECT_THROW(Await(service.IsStoreExist(std::vector<std::string>{"Plain"})), std::runtime_error);
    EXPECT_THROW(Await(service.IsStoreExist("Other")), std::runtime_error);
}

TEST_F(ExistJudgeServiceTest, ARepeatedIdFailsBeforeAnyReadAndAnEmptyListStillReads) {
    stores->activeIds = {"Main"};
    stores->Store("Main", {"Plain"});
    EXPECT_THROW(Await(service.IsStoreExist(std::vector<std::string>{"Plain", "A", "Plain"})), std::invalid_argument);
    EXPECT_TRUE(stores->reads.empty());
    // Compared with a count taken beforehand and not with zero, because the fixture may have sent
    // requests of its own by now.
    const auto sent = transport->sent.size();
    EXPECT_THROW(Await(service.IsLoginBonusExist(std::vector<std::string>{"Day1", "Day1"})), std::invalid_argument);
    EXPECT_EQ(transport->sent.size(), sent);
    // No ids means an empty map, but the stores are still read, so a failing store would surface
    // here as well.
    EXPECT_TRUE(Await(service.IsStoreExist(std::vector<std::string>{})).empty());
    EXPECT_EQ(stores->reads, (std::vector<std::string>{"ids", "store:Main"}));
}

}  // namespace
}  // namespace Orvik::Characters

namespace Orvik::Characters {
namespace {

constexpr const char* AoiFestival = "67904392-a3fd-4df8-8583-6a39899d481d";  // stone shop, pass level 10 premium
constexpr const char* OnibiAsh = "0f917073-29b9-4787-8d46-c27503a9d8cb";     // gold shop; an achievement's ItemId
constexpr const char* SmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";   // the portable lottery, login day 2

// The shipped title data, catalog, stores, lotteries and master data through the application's repositories.
class ShippedExistJudgeTest : public Repository::Testing::RepositoryFixture {
protected:
    void SetUp() override {
        RepositoryFixture::SetUp();
        // The service gets the application's own stores and default catalog here, and the setting
        // is not replaced, so the answers below depend on the shipped data and change with it.
        service.Inject(Get<Repository::IStoreRepository>(), Get<Repository::StoreModelFactory>(),
                       Get<Repository::ILotteryRepository>(), Get<Repository::ICatalogRepository>(),
                       Get<Repository::BattlePassRepository>(), Get<Repository::BattlePassRewardTableRepository>(),
                       Get<Repository::AchievementRepository>(), Get<Repository::LoginBonusRepository>(),
                       std::make_shared<RemoteAPI::BackendEntryAPI>(), Get<Repository::ICharacterRepository>());
    }
    ExistJudgeService service;
};

TEST_F(ShippedExistJudgeTest, TheShippedSkinsAndItemsAreFoundWhereTheSeedOffersThem) {
    // Fixed so that lotteries and the battle pass are judged at one known instant; on the real
    // clock the expected answers could change as periods begin and end.
    Platform::Core::ScopedFixedClock clock(At("2026-06-01T00:00:00Z"));
    // The day's bonus first: "Entry" lists it only on the call that grants it.
    EXPECT_TRUE(Await(service.IsLoginBonusExist(SmokeCharm)));
    const std::vector<std::string> ids{AoiFestival, OnibiAsh, SmokeCharm};
    EXPECT_EQ(Await(service.IsStoreExist(ids)), (Map{{AoiFestival, true}, {OnibiAsh, true}, {SmokeCharm, true}}));
    EXPECT_EQ(Await(service.IsGachaExist(ids)), (Map{{AoiFestival, false}, {OnibiAsh, false}, {SmokeCharm, true}}));
    EXPECT_EQ(Await(service.IsBattlePassExist(ids)), (Map{{AoiFestival, true}, {OnibiAsh, false}, {SmokeCharm, true}}));
    // Achievement rewards name reward ids that no catalog item has.
    EXPECT_EQ(Await(service.IsAchievementExist(ids)), (Map{{AoiFestival, false}, {OnibiAsh, false}, {SmokeCharm, false}}));
    EXPECT_EQ(Await(service.IsStoryRewardExist(ids, CharacterId(Aoi))),
              (Map{{AoiFestival, false}, {OnibiAsh, false}, {SmokeCharm, false}}));
}

}  // namespace
}  // namespace Orvik::Characters
