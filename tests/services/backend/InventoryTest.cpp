#include <gtest/gtest.h>

#include "services/backend/BackendError.h"
#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using namespace Orvik::Testing::Shipped;

class BackendInventoryTest : public BackendFixture {
protected:
    json Balances(const Login& login) { return CallAs(login, "GetUserInventory").Data()["VirtualCurrency"]; }

    // Runs server work that must be refused, and answers the code it was refused with.
    BackendErrorCode Refusal(const std::function<void(ServerApi&)>& work) {
        try {
            Service().RunServer(work);
        } catch (const BackendError& e) {
            return e.Code();
        }
        ADD_FAILURE() << "accepted";
        return BackendErrorCode::UnknownError;
    }
};

TEST_F(BackendInventoryTest, ANewAccountHoldsTheSeedsInitialCurrencies) {
    auto login = LoginWithCustomId("p");
    auto answer = CallAs(login, "GetUserInventory");

    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.Data()["Inventory"], json::array());
    EXPECT_EQ(answer.Data()["VirtualCurrency"],
              json({{"FS", 300}, {"PS", 0}, {"TS", 300}, {"GD", 1000}, {"PT", 0}, {"RC", 0}}));
}

TEST_F(BackendInventoryTest, TheSumCurrencyFollowsItsPartsAndIsSpentFreeFirst) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) {
        server.AddVirtualCurrency(login.playerId, "PS", 100);
        EXPECT_EQ(server.SubtractVirtualCurrency(login.playerId, "TS", 350), 50);
    });
    auto balances = Balances(login);
    EXPECT_EQ(balances["FS"], 0);
    EXPECT_EQ(balances["PS"], 50);
    EXPECT_EQ(balances["TS"], 50);
}

TEST_F(BackendInventoryTest, RefusedCurrencyChangesLeaveBalancesAsTheyWere) {
    auto login = LoginWithCustomId("p");
    auto before = Balances(login);
    const std::string& id = login.playerId;

    EXPECT_EQ(Refusal([&](ServerApi& s) { s.SubtractVirtualCurrency(id, "GD", 1001); }), BackendErrorCode::InsufficientFunds);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.SubtractVirtualCurrency(id, "TS", 301); }), BackendErrorCode::InsufficientFunds);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency(id, "TS", 1); }), BackendErrorCode::InvalidVirtualCurrency);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency(id, "RM", 1); }), BackendErrorCode::InvalidVirtualCurrency);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency(id, "XX", 1); }), BackendErrorCode::InvalidVirtualCurrency);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency(id, "GD", -5); }), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency(id, "GD", 2147483647); }), BackendErrorCode::InvalidParams);
    EXPECT_EQ(Refusal([&](ServerApi& s) { s.AddVirtualCurrency("0000000000000000", "GD", 1); }),
              BackendErrorCode::PlayerNotFound);
    // A payment that went through is undone when the work fails later.
    EXPECT_EQ(Refusal([&](ServerApi& s) {
                  s.SubtractVirtualCurrency(id, "GD", 500);
                  s.GrantItems(id, "0.0.1", {kSmokeCharm, "no-such-item"});
              }),
              BackendErrorCode::ItemNotFound);

    EXPECT_EQ(Balances(login), before);
    EXPECT_EQ(CallAs(login, "GetUserInventory").Data()["Inventory"], json::array());
}

TEST_F(BackendInventoryTest, GrantedItemsShowInTheInventoryWithTheirUses) {
    auto login = LoginWithCustomId("p");
    Service().RunServer([&](ServerApi& server) { server.GrantItems(login.playerId, "0.0.1", {kSmokeCharm}); });

    auto items = CallAs(login, "GetUserInventory").Data()["Inventory"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemId"], kSmokeCharm);
    EXPECT_EQ(items[0]["ItemClass"], "Portable");
    EXPECT_EQ(items[0]["RemainingUses"], 3);
    EXPECT_EQ(items[0]["CatalogVersion"], "0.0.1");
    EXPECT_FALSE(items[0]["ItemInstanceId"].get<std::string>().empty());
}

TEST_F(BackendInventoryTest, CatalogItemsAreReadByVersion) {
    auto login = LoginWithCustomId("p");
    auto byVersion = CallAs(login, "GetCatalogItems", {{"CatalogVersion", "0.0.1"}});
    auto byDefault = CallAs(login, "GetCatalogItems");
    auto unknown = CallAs(login, "GetCatalogItems", {{"CatalogVersion", "9.9.9"}});

    ASSERT_EQ(byVersion.status, 200);
    EXPECT_EQ(byVersion.Data(), byDefault.Data());
    const auto& catalog = byVersion.Data()["Catalog"];
    auto charm = std::find_if(catalog.begin(), catalog.end(), [](const json& item) { return item["ItemId"] == kSmokeCharm; });
    ASSERT_NE(charm, catalog.end());
    EXPECT_EQ((*charm)["ItemClass"], "Portable");
    EXPECT_EQ((*charm)["CatalogVersion"], "0.0.1");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.ErrorName(), "CatalogNotFound");
}

TEST_F(BackendInventoryTest, StoresAnswerTheirItemsOrStoreNotFound) {
    auto login = LoginWithCustomId("p");
    auto store = CallAs(login, "GetStoreItems", {{"CatalogVersion", "0.0.1"}, {"StoreId", "StoneStore"}});
    auto missing = CallAs(login, "GetStoreItems", {{"CatalogVersion", "0.0.1"}, {"StoreId", "NoStore"}});
    auto otherVersion = CallAs(login, "GetStoreItems", {{"CatalogVersion", "BattlePass"}, {"StoreId", "StoneStore"}});

    ASSERT_EQ(store.status, 200) << store.body.dump();
    EXPECT_EQ(store.Data()["StoreId"], "StoneStore");
    EXPECT_EQ(store.Data()["MarketingData"]["DisplayName"], "Stone shop");
    const auto& skin = store.Data()["Store"][1];
    EXPECT_EQ(skin["VirtualCurrencyPrices"]["TS"], 500);
    // Store custom data travels as JSON text.
    EXPECT_EQ(json::parse(skin["CustomData"].get<std::string>())["StockPerUser"]["Count"], 1);
    for (const auto& refused : {missing, otherVersion}) {
        EXPECT_EQ(refused.status, 404);
        EXPECT_EQ(refused.ErrorCode(), 1221);
        EXPECT_EQ(refused.ErrorName(), "StoreNotFound");
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend
