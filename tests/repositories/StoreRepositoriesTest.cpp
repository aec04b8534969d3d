/*
 * Tests how title data, stores, catalogs and drop tables are read, and how the model factory turns
 * them into a tree of store and catalog items. The first group runs the real repositories against
 * the fixture's backend with its shipped content, and counts requests to prove what is cached. The
 * second group hands the factory an in-memory store repository, because self-containing bundles
 * and zero-weight tables are easier to state as small hand-made catalogs. In both, a test puts its
 * data in place before the first read, since later changes could be hidden by a cached answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/backend/BackendSettings.h"
#include "platform/core/Debug.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/repositories/CatalogRepository.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/backend/BackendTransport.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/repositories/StoreRepository.h"
#include "src/repositories/TitleDataRepository.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Repository::Testing {
namespace {

using Platform::Backend::CatalogItem;
using Platform::Backend::ResultTableNode;
using Platform::Backend::ResultTableNodeType;

using namespace Orvik::Testing::Shipped;

// A service that cannot be reached.
class DownTransport : public Platform::Backend::IBackendTransport {
public:
    Platform::Async::Task<Platform::Backend::BackendWireAnswer> Send(Platform::Backend::BackendWireRequest) override {
        // Yields one frame before failing, so the caller really suspends and meets the failure on
        // resumption. Status 0 with an error text stands for a request that got no HTTP answer.
        co_await Platform::Async::NextFrame();
        co_return Platform::Backend::BackendWireAnswer{0, "", "connection refused"};
    }
};

class StoreRepositoriesTest : public RepositoryFixture {
protected:
    std::shared_ptr<IStoreRepository> Stores() { return Get<IStoreRepository>(); }
};

TEST_F(StoreRepositoriesTest, TitleDataRecordsAreReadOrAbsent) {
    auto titleData = Get<TitleDataRepository>();
    EXPECT_EQ(Await(titleData->GetExternalUrls())->GachaHelp, "http://127.0.0.1:8081/info/gacha.html");
    EXPECT_EQ(Await(titleData->GetResetTime())->Hour, 4);
    EXPECT_FALSE(Await(titleData->GetSupportedVersions())->VersionCheckIgnored);
    // An unknown key is an empty optional rather than a failed task.
    EXPECT_FALSE(Await(titleData->Get("NoSuchKey")).has_value());
    EXPECT_EQ(Await(Stores()->GetActiveStoreIds()), (std::vector<std::string>{"GoldStore", "StoneStore", "BundleStore"}));

    // Absent keys read as no record, and as no store ids.
    SetTitleData("ExternalURLs", std::nullopt);
    SetTitleData("StoreIds", std::nullopt);
    // The fixture's container has already read both keys above, so the removal is checked through
    // a second container whose API objects start without cached title data.
    auto fresh = NewContainer(false);
    EXPECT_FALSE(Await(fresh->Resolve<TitleDataRepository>()->GetExternalUrls()).has_value());
    EXPECT_TRUE(Await(fresh->Resolve<IStoreRepository>()->GetActiveStoreIds()).empty());
}

TEST_F(StoreRepositoriesTest, TheStoresCatalogsAndDropTablesOfTheService) {
    auto primary = Await(Stores()->GetPrimaryStore("GoldStore"));
    ASSERT_TRUE(primary);
    EXPECT_EQ(transport->Bodies("GetStoreItems")[0]["CatalogVersion"], "0.0.1");
    // Compares the shared pointers, not the contents. The same object comes back although the
    // catalog version differs, and the request count on the next line stays at 1, so a store
    // already read is found by its store id.
    EXPECT_EQ(Await(Stores()->GetStore("another", "GoldStore")), primary);
    EXPECT_EQ(Sent("GetStoreItems"), 1u);

    EXPECT_EQ(Await(Stores()->GetCatalog("0.0.1"))->at(kSmokeCharm).ItemClass, "Portable");
    EXPECT_EQ(Await(Get<ICatalogRepository>()->GetAll())->count("starter_bundle"), 1u);

    // The lineup keeps raw weights such as 70; turning them into percentages is left to the model
    // factory.
    auto lineup = Await(Stores()->GetDropTableLineup("DT_PortableItems"));
    ASSERT_EQ(lineup->size(), 2u);
    EXPECT_EQ((*lineup)[0].ResultItem, kSmokeCharm);
    EXPECT_EQ((*lineup)[0].Weight, 70);
    EXPECT_EQ((*lineup)[1].ResultItemType, ResultTableNodeType::ItemId);
    // The real repository answers an unknown table with an empty lineup, so this dereference is
    // valid. The fake further down answers null for the same case.
    EXPECT_TRUE(Await(Stores()->GetDropTableLineup("NoSuchTable"))->empty());
}

TEST_F(StoreRepositoriesTest, AMissingStoreAnswersAbsentAndNothingIsReported) {
    RemoteAPI::Testing::RecordingHandler handler;
    auto registration = RemoteAPI::BackendAPI::RegisterHandler(handler);
    Platform::Core::LogCapture log;
    // A store that does not exist is an ordinary answer: null to the caller and an error in the
    // log, but no call to the registered handlers.
    EXPECT_EQ(Await(Stores()->GetStore("0.0.1", "NoStore")), nullptr);
    EXPECT_TRUE(handler.heard.empty());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "Store not found"));

    // Any other failure reaches the handlers once, and answers absent too.
    Platform::Backend::BackendSettings::SetTransport(std::make_shared<DownTransport>());
    EXPECT_EQ(Await(Stores()->GetStore("0.0.1", "GoldStore")), nullptr);
    // The working transport is put back before the fatal assertion below, which would otherwise
    // leave the test with the unreachable one still installed.
    Platform::Backend::BackendSettings::SetTransport(transport);
    // The handler heard nothing from the missing store, so this single entry belongs to the
    // connection failure.
    ASSERT_EQ(handler.heard.size(), 1u);
    EXPECT_EQ(handler.heard[0].code, "ConnectionError");
}

TEST_F(StoreRepositoriesTest, AStoreOfNestedBundlesHasItsStockPlatformAndDropPercentages) {
    // Written before the first read-only read, because those records are fetched together and then
    // cached; a later write would not show up in the stock.
    StoreReadOnly("StoreItemStockStatus", R"([{"StoreStockId":"stock_starter_bundle","PurchaseCount":1}])");
    auto factory = Get<StoreModelFactory>();
    auto store = Await(factory->FromAPIResponse(*Await(Stores()->GetPrimaryStore("BundleStore"))));
    EXPECT_EQ(overlay.open, 0);
    // Together with the zero above, this says one barrier covers the whole conversion, nested
    // bundles and tables included, and is released at the end.
    EXPECT_EQ(overlay.texts.size(), 1u);
    ASSERT_EQ(store.StoreItems().size(), 1u);
    // Refers into the store's items, as do the box and nodes below, so the store has to stay alive
    // for the rest of the test.
    const auto& bundle = *store.StoreItems()[0];
    EXPECT_EQ(bundle.ItemId(), "starter_bundle");
    ASSERT_TRUE(bundle.Stock());
    // Count is what the player can still buy, not what was bought: one purchase is on record and 2
    // remain.
    EXPECT_EQ(bundle.Stock()->Count, 2);
    EXPECT_EQ(bundle.Platform(), "Android");
    EXPECT_TRUE(bundle.DropTables().empty());  // a store item holds none

    ASSERT_TRUE(bundle.Contents());
    ASSERT_EQ(bundle.Contents()->size(), 2u);
    EXPECT_EQ((*bundle.Contents())[0]->ItemId(), kSmokeCharm);
    // The nested item is linked to its master data as well, not just carried by id.
    EXPECT_NE((*bundle.Contents())[0]->PortableItemMasterData(), nullptr);
    const auto& box = *(*bundle.Contents())[1];
    EXPECT_EQ(box.ItemId(), "portable_random_box");
    ASSERT_EQ(box.DropTables().size(), 1u);
    const auto& nodes = box.DropTables()[0].Nodes();
    ASSERT_EQ(nodes.size(), 2u);
    // The table's weight of 70 comes out as 70 percent, with the other node holding the remaining
    // 30.
    EXPECT_FLOAT_EQ(nodes[0].Probability, 70.0f);
    EXPECT_FLOAT_EQ(nodes[1].Probability, 30.0f);
    EXPECT_EQ(nodes[1].CatalogItemModel->ItemId(), kLuckyBell);

    // Catalogs are read once per version for the factory's life.
    Await(factory->CreateCatalogItemModel("portable_random_box"));
    // The count covers both the store conversion and the separate lookup just above, so the second
    // one was served from the catalog already held.
    EXPECT_EQ(Sent("GetCatalogItems"), 1u);
}

TEST_F(StoreRepositoriesTest, AStockThatIsSpentIsZeroAndAnItemWithoutAMasterRecordIsAbsent) {
    StoreReadOnly("StoreItemStockStatus", R"([{"StoreStockId":"stock_skin_aoi_festival","PurchaseCount":5}])");
    auto factory = Get<StoreModelFactory>();
    auto store = Await(factory->FromAPIResponse(*Await(Stores()->GetPrimaryStore("StoneStore"))));
    const auto& skin = *store.StoreItems()[1];
    // With five purchases recorded nothing is left. The stock object itself is still present,
    // which tells a sold-out item from one without a stock limit.
    EXPECT_EQ(skin.Stock()->Count, 0);
    EXPECT_TRUE(skin.Schedule());
    EXPECT_EQ(skin.Schedule()->CloseAt, skin.Schedule()->EndAt);

    CatalogItem orphan;
    orphan.ItemId = "not-a-skin";
    orphan.ItemClass = "Skin";
    // Capture starts only now, so messages from loading the store do not disturb the exact count
    // of one entry below.
    Platform::Core::LogCapture log;
    EXPECT_EQ(Await(factory->CreateCatalogItemModel(orphan)), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
    // An id missing from the catalog fails the task, whereas a catalog item whose master record is
    // missing gives null and a log entry. Callers have to handle the two differently.
    EXPECT_TRUE(Failure(factory->CreateCatalogItemModel("0.0.1", "no-such-item")));
}

// Catalog data of the test's own.
class FakeStores : public IStoreRepository {
public:
    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetPrimaryStore(std::string) override { return None(); }
    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetStore(std::string, std::string) override { return None(); }
    Platform::Async::Task<std::vector<std::string>> GetActiveStoreIds() override {
        return Platform::Async::FromResult(std::vector<std::string>{});
    }
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetCatalog(std::string) override {
        // Hands out a copy and ignores the version asked for. Entries added after the factory has
        // read the catalog therefore do not reach it.
        return Platform::Async::FromResult(std::shared_ptr<const Catalog>(std::make_shared<Catalog>(catalog)));
    }
    Platform::Async::Task<std::shared_ptr<const DropTable>> GetDropTableLineup(std::string itemId) override {
        auto it = tables.find(itemId);
        return Platform::Async::FromResult(
            std::shared_ptr<const DropTable>(it == tables.end() ? nullptr : std::make_shared<DropTable>(it->second)));
    }
    // Even a plain item gets bundle info with empty lists, so its Contents is an empty list rather
    // than absent and tests can dereference it. Reusing an id replaces the earlier entry.
    void Bundle(const std::string& id, std::vector<std::string> items, std::vector<std::string> tableIds = {}) {
        CatalogItem item;
        item.ItemId = id;
        item.ItemClass = "Ticket";
        item.CatalogVersion = "0.0.1";
        item.Bundle = Platform::Backend::CatalogItemBundleInfo{std::move(items), std::move(tableIds), std::nullopt};
        catalog[id] = item;
    }

    Catalog catalog;
    std::map<std::string, DropTable> tables;

private:
    static Platform::Async::Task<std::shared_ptr<const StoreItems>> None() {
        return Platform::Async::FromResult(std::shared_ptr<const StoreItems>());
    }
};

class StoreModelFactoryTest : public RepositoryFixture {
protected:
    std::shared_ptr<StoreModelFactory> Factory() {
        // The type travels as an empty tag argument, because a lambda's template parameter cannot
        // be named directly in an ordinary call. Master data and stock status come from the
        // fixture's container; only the store repository is swapped for the fake.
        auto c = [this]<class T>(std::type_identity<T>) { return Get<T>(); };
        return std::make_shared<StoreModelFactory>(
            c(std::type_identity<MasterData::CharacterMasterDataRepository>{}),
            c(std::type_identity<MasterData::CharacterSkinMasterDataRepository>{}),
            c(std::type_identity<MasterData::PortableItemMasterDataRepository>{}),
            c(std::type_identity<MasterData::ProfileFrameMasterDataRepository>{}),
            c(std::type_identity<MasterData::ProfileIconMasterDataRepository>{}),
            c(std::type_identity<MasterData::ProfileTitleMasterDataRepository>{}), stores,
            c(std::type_identity<StoreItemStockStatusRepository>{}), std::make_shared<StringTable>());
    }
    static std::vector<std::string> Ids(const CatalogItemModel::Items& items) {
        std::vector<std::string> ids;
        // A null child is kept as "(absent)", so a dropped item shows up in the comparison instead
        // of crashing it or shortening the list.
        for (const auto& item : items) ids.push_back(item ? item->ItemId() : "(absent)");
        return ids;
    }

    std::shared_ptr<FakeStores> stores = std::make_shared<FakeStores>();
};

TEST_F(StoreModelFactoryTest, ABundleInsideItsOwnExpansionStandsForItselfUnexpanded) {
    // Expanding "loop" gives inner and loop. The inner bundle expands to loop, which is already
    // open higher up and so stays empty, as does the direct loop child. Without that stop the
    // expansion would never end.
    stores->Bundle("loop", {"inner", "loop"});
    stores->Bundle("inner", {"loop"});
    stores->Bundle("pair", {"inner", "inner"});
    auto factory = Factory();

    auto loop = Await(factory->CreateCatalogItemModel("loop"));
    ASSERT_TRUE(loop);
    EXPECT_EQ(Ids(*loop->Contents()), (std::vector<std::string>{"inner", "loop"}));
    const auto& inner = *(*loop->Contents())[0];
    EXPECT_EQ(Ids(*inner.Contents()), std::vector<std::string>{"loop"});
    EXPECT_TRUE((*inner.Contents())[0]->Contents()->empty());  // not expanded again
    EXPECT_TRUE((*loop->Contents())[1]->Contents()->empty());

    // The same bundle in two separate places expands in both.
    auto pair = Await(factory->CreateCatalogItemModel("pair"));
    // Both children must list loop. A guard that remembered every bundle seen so far, rather than
    // those on the current path, would leave the second inner empty.
    for (const auto& child : *pair->Contents()) EXPECT_EQ(Ids(*child->Contents()), std::vector<std::string>{"loop"});
}

TEST_F(StoreModelFactoryTest, DropTablesGivePercentagesOfTheirTotalAndZeroForAZeroTotal) {
    stores->Bundle("a", {});
    stores->Bundle("b", {});
    stores->Bundle("box", {}, {"weighted", "zero", "cycle"});
    stores->Bundle("cycle_box", {}, {"cycle"});
    // The total is 4, so weight 1 becomes 25 percent and weight 3 becomes 75.
    stores->tables["weighted"] = {{ResultTableNodeType::ItemId, "a", 1}, {ResultTableNodeType::ItemId, "b", 3}};
    // A total of 0 has no meaningful share; the expected result is 0 for each node instead of the
    // NaN that dividing zero by zero would give.
    stores->tables["zero"] = {{ResultTableNodeType::ItemId, "a", 0}, {ResultTableNodeType::ItemId, "b", 0}};
    stores->tables["cycle"] = {{ResultTableNodeType::ItemId, "cycle_box", 2}};
    auto factory = Factory();

    auto box = Await(factory->CreateCatalogItemModel("box"));
    ASSERT_TRUE(box);
    ASSERT_EQ(box->DropTables().size(), 3u);
    EXPECT_FLOAT_EQ(box->DropTables()[0].Nodes()[0].Probability, 25.0f);
    EXPECT_FLOAT_EQ(box->DropTables()[0].Nodes()[1].Probability, 75.0f);
    for (const auto& node : box->DropTables()[1].Nodes()) EXPECT_EQ(node.Probability, 0.0f);
    // A lone node gets 100 percent whatever its weight, here 2 out of 2.
    EXPECT_FLOAT_EQ(box->DropTables()[2].Nodes()[0].Probability, 100.0f);

    // A box whose table can drop the box itself loads, the inner box unexpanded.
    auto cycle = Await(factory->CreateCatalogItemModel("cycle_box"));
    ASSERT_TRUE(cycle);
    // The path runs from cycle_box through its table back to cycle_box. The inner model must
    // exist, since the node still has to show what drops, but its own tables are left out to end
    // the recursion.
    const auto& dropped = cycle->DropTables()[0].Nodes()[0].CatalogItemModel;
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->DropTables().empty());
}

}  // namespace
}  // namespace Orvik::Repository::Testing
