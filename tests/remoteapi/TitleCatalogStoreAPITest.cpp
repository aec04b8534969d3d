/*
 * Checks how long title data, catalogs, stores, inventory and drop table lineups are kept, by
 * counting requests after repeated reads and clears. What counts as the same read differs: a
 * catalog goes by its version, a store is found again under another version, and items and
 * balances share one inventory read. Each test makes its own API object, so its cache starts
 * empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendCatalogAPI.h"
#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendStoreAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using Platform::Backend::ResultTableNodeType;

using namespace Orvik::Testing::Shipped;

using TitleCatalogStoreAPITest = RemoteApiFixture;

TEST_F(TitleCatalogStoreAPITest, TitleDataIsReadOnceWhole) {
    BackendTitleDataAPI titleData;
    auto first = Await(titleData.GetTitleData(context));
    auto second = Await(titleData.GetTitleData(context));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->at("CDNBaseURL"), "http://127.0.0.1:8081/");
    ASSERT_EQ(Sent("GetTitleData"), 1u);
    // A request without "Keys" asks for the whole title data, so one read can serve any later
    // lookup.
    EXPECT_FALSE(transport->Bodies("GetTitleData")[0].contains("Keys"));
}

TEST_F(TitleCatalogStoreAPITest, CatalogsAreKeptByVersionAndTheDefaultSharesTheEmptyVersion) {
    BackendCatalogAPI catalogs;
    auto byVersion = Await(catalogs.GetCatalog("0.0.1"));
    Await(catalogs.GetCatalog("0.0.1"));
    EXPECT_EQ(Sent("GetCatalogItems"), 1u);
    EXPECT_EQ(byVersion->at(kSmokeCharm).ItemClass, "Portable");

    auto byDefault = Await(catalogs.GetDefaultCatalog());
    EXPECT_EQ(Await(catalogs.GetCatalog("")), byDefault);
    // "0.0.1" and the default are separate entries, 1 + 1 = 2; the empty version adds none.
    EXPECT_EQ(Sent("GetCatalogItems"), 2u);
    EXPECT_THROW(byDefault->at("no-such-item"), std::out_of_range);

    catalogs.ClearCatalogCache();
    Await(catalogs.GetCatalog("0.0.1"));
    EXPECT_EQ(Sent("GetCatalogItems"), 3u);
}

TEST_F(TitleCatalogStoreAPITest, AFailedCatalogReadRaisesTheReportAndTellsNoHandler) {
    RecordingHandler handler;
    auto registration = BackendAPI::RegisterHandler(handler);
    BackendCatalogAPI catalogs;
    auto failure = Failure(catalogs.GetCatalog("9.9.9"));
    try {
        // Rethrown to get at the message. An exception of another type passes the catch below and
        // fails the test.
        std::rethrow_exception(failure);
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("CatalogNotFound (1220)"), std::string::npos) << e.what();
    }
    // The handler was registered before the read, so the empty list shows that the failure reached
    // the caller as an exception only.
    EXPECT_TRUE(handler.heard.empty());
}

TEST_F(TitleCatalogStoreAPITest, AStoreReadOnceIsServedForEveryCatalogVersion) {
    BackendStoreAPI stores;
    auto first = Await(stores.GetStoreItems(context, "0.0.1", "GoldStore"));
    // The version "another" is never looked up: the answer to the first read is reused, whatever
    // version is passed.
    auto second = Await(stores.GetStoreItems(context, "another", "GoldStore"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Sent("GetStoreItems"), 1u);
    EXPECT_EQ(first->StoreId, "GoldStore");
    EXPECT_FALSE(first->Store.empty());
}

TEST_F(TitleCatalogStoreAPITest, OneInventoryReadServesItemsAndBalancesUntilAClearThatConcernsIt) {
    BackendInventoryAPI inventory;
    Await(inventory.GetInventory(context));
    auto balances = Await(inventory.GetVirtualCurrency(context));
    EXPECT_EQ(Sent("GetUserInventory"), 1u);
    EXPECT_TRUE(balances.count("GD"));

    struct Case {
        ApiCacheClearType type;
        bool drops;
    };
    // The two reads above cost one request. From there a type that drops adds one and the others
    // none: 1, 1, 2, 3, 4, 5, 6 over the cases.
    std::size_t expected = 1;
    for (auto c : {Case{ApiCacheClearType::BattleFinished, false}, Case{ApiCacheClearType::PlayerRenamed, false},
                   Case{ApiCacheClearType::Purchased, true}, Case{ApiCacheClearType::Lottery, true},
                   Case{ApiCacheClearType::AchievementReceived, true}, Case{ApiCacheClearType::RewardReceived, true},
                   Case{ApiCacheClearType::BattleStarted, true}}) {
        inventory.Clear(c.type);
        Await(inventory.GetInventory(context));
        if (c.drops) ++expected;
        EXPECT_EQ(Sent("GetUserInventory"), expected) << EnumName(c.type);
    }
    // Fetch asks the backend although the cache is filled, and its answer serves the read after
    // it: 6 + 1 = 7.
    Await(inventory.Fetch(context));
    Await(inventory.GetInventory(context));
    EXPECT_EQ(Sent("GetUserInventory"), expected + 1);
}

TEST_F(TitleCatalogStoreAPITest, ADropTableLineupIsDecodedWhateverItsStatusAndKept) {
    // Result is JSON text inside the answer, so the API has to parse it; the "error" status does
    // not stop that.
    Stub("GetDropTableLineup",
         {{"Status", "error"},
          {"Result", R"([{"ResultItemType":"ItemId","ResultItem":"a","Weight":3},{"ResultItemType":"TableId","ResultItem":"t","Weight":1}])"}});
    BackendCatalogAPI catalogs;
    auto lineup = Await(catalogs.GetDropTableLineup(context, "DT_PortableItems"));
    ASSERT_EQ(lineup->size(), 2u);
    EXPECT_EQ((*lineup)[0].ResultItem, "a");
    EXPECT_EQ((*lineup)[0].Weight, 3);
    EXPECT_EQ((*lineup)[1].ResultItemType, ResultTableNodeType::TableId);
    auto argument = nlohmann::json::parse(transport->sent.back().body)["FunctionParameter"];
    EXPECT_EQ(argument, nlohmann::json({{"RandomBoxId", "DT_PortableItems"}}));

    // No session is set here: the kept lineup is found before one is needed, and by the table's
    // name alone.
    APIContext noSession;
    EXPECT_EQ(Await(catalogs.GetDropTableLineup(noSession, "DT_PortableItems")), lineup);
    // Lineups travel as a cloud function call, hence the operation name counted here.
    EXPECT_EQ(Sent("ExecuteFunction"), 1u);
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
