#include <nlohmann/json.hpp>

#include <algorithm>

#include "services/backend/ServerApi.h"
#include "tests/platform/backend/BackendTestFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Platform::Backend::Testing {
namespace {

using namespace Orvik::Testing::Shipped;
constexpr const char* kAshSkin = "0f917073-29b9-4787-8d46-c27503a9d8cb";
constexpr const char* kFestivalSkin = "67904392-a3fd-4df8-8583-6a39899d481d";

class CatalogTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        login = CreateAccount();
    }

    template <class Item>
    static const Item& Find(const std::vector<Item>& items, const std::string& id) {
        auto it = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.ItemId == id; });
        if (it == items.end()) throw std::runtime_error("no item " + id);
        return *it;
    }

    LoginResult login;
};

TEST_F(CatalogTest, TheDefaultCatalogCarriesTheSeedsItems) {
    auto answer = Await(BackendClientAPI::GetCatalogItems());
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    const auto& catalog = answer.Result.Catalog;
    ASSERT_FALSE(catalog.empty());
    EXPECT_TRUE(std::all_of(catalog.begin(), catalog.end(), [](const auto& item) { return item.CatalogVersion == "0.0.1"; }));

    const auto& charm = Find(catalog, kSmokeCharm);
    EXPECT_EQ(charm.ItemClass, "Portable");
    EXPECT_EQ(charm.DisplayName, "Smoke charm");
    ASSERT_TRUE(charm.Consumable);
    EXPECT_EQ(charm.Consumable->UsageCount, 3u);
    EXPECT_FALSE(charm.Bundle);

    const auto& stones = Find(catalog, "stone_pack_120");
    EXPECT_EQ(stones.VirtualCurrencyPrices, (CurrencyAmounts{{"RM", 120}}));
    ASSERT_TRUE(stones.Bundle && stones.Bundle->BundledVirtualCurrencies);
    EXPECT_EQ(*stones.Bundle->BundledVirtualCurrencies, (CurrencyAmounts{{"PS", 120}}));
    EXPECT_FALSE(stones.Bundle->BundledItems);

    const auto& box = Find(catalog, "portable_random_box");
    ASSERT_TRUE(box.Bundle && box.Bundle->BundledResultTables);
    EXPECT_EQ(*box.Bundle->BundledResultTables, std::vector<std::string>{"DT_PortableItems"});
}

TEST_F(CatalogTest, AnUnknownCatalogVersionIsCatalogNotFound) {
    GetCatalogItemsRequest request;
    request.CatalogVersion = "9.9.9";
    auto answer = Await(BackendClientAPI::GetCatalogItems(request));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(answer.Error->Error, BackendErrorCode::CatalogNotFound);
    EXPECT_EQ(answer.Error->ErrorName, "CatalogNotFound");
}

TEST_F(CatalogTest, AStoreHasItsOwnPricesAndCustomDataAsJsonText) {
    GetStoreItemsRequest request;
    request.StoreId = "StoneStore";
    auto answer = Await(BackendClientAPI::GetStoreItems(request));
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    const auto& store = answer.Result;
    EXPECT_EQ(store.StoreId, "StoneStore");
    EXPECT_EQ(store.CatalogVersion, "0.0.1");
    ASSERT_TRUE(store.MarketingData);
    EXPECT_EQ(store.MarketingData->DisplayName, "Stone shop");
    ASSERT_EQ(store.Store.size(), 2u);

    EXPECT_FALSE(Find(store.Store, "gold_pack_1000").CustomData);
    const auto& skin = Find(store.Store, kFestivalSkin);
    EXPECT_EQ(skin.VirtualCurrencyPrices, (CurrencyAmounts{{"TS", 500}}));
    ASSERT_TRUE(skin.CustomData);
    auto custom = nlohmann::json::parse(*skin.CustomData);
    EXPECT_EQ(custom["StockPerUser"]["Id"], "stock_skin_aoi_festival");
}

TEST_F(CatalogTest, AStoreOfAnotherCatalogVersionIsStoreNotFound) {
    GetStoreItemsRequest request;
    request.StoreId = "GoldStore";
    request.CatalogVersion = "9.9.9";
    auto answer = Await(BackendClientAPI::GetStoreItems(request));
    ASSERT_FALSE(answer.Succeeded());
    EXPECT_EQ(static_cast<int>(answer.Error->Error), 1221);
}

TEST_F(CatalogTest, GrantedItemsShowInTheInventory) {
    RunServer([&](Orvik::Services::Backend::ServerApi& server) {
        server.GrantItems(login.PlayFabId, "0.0.1", {kSmokeCharm, kAshSkin});
        server.SubtractVirtualCurrency(login.PlayFabId, "GD", 400);
    });
    auto answer = Await(BackendClientAPI::GetUserInventory());
    ASSERT_TRUE(answer.Succeeded()) << answer.Error->GenerateErrorReport();
    const auto& items = answer.Result.Inventory;
    ASSERT_EQ(items.size(), 2u);
    const auto& charm = Find(items, kSmokeCharm);
    EXPECT_EQ(charm.ItemClass, "Portable");
    EXPECT_EQ(charm.CatalogVersion, "0.0.1");
    EXPECT_EQ(charm.RemainingUses, 3);
    EXPECT_EQ(charm.PurchaseDate, ServiceNow());
    EXPECT_FALSE(charm.ItemInstanceId.empty());
    EXPECT_FALSE(Find(items, kAshSkin).RemainingUses);
    EXPECT_EQ(answer.Result.VirtualCurrency.at("GD"), 600);
}

}  // namespace
}  // namespace Platform::Backend::Testing
