/*
 * Tests the item list screen by opening it through its real factory over an inventory the test
 * fills. A test sets the owned portable items and the backend instances on the shared inventory,
 * calls OpenList, and reads the rows back from the content root in display order. OpenList
 * replaces root and view, so pointers from an earlier opening are stale after it. The inventory's
 * hold and fail switches have to be set before the list opens, as the read happens then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "src/home/items/IPossessionInventory.h"
#include "src/home/items/ItemListPresenter.h"
#include "src/home/items/ItemListTemplates.h"
#include "src/home/items/ItemListView.h"
#include "src/home/items/PossessionItem.h"
#include "src/home/menu/ItemListAsyncFactory.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/ItemDetailToast.h"
#include "src/ui/ItemDetailToastAsyncFactory.h"
#include "src/ui/LoadingBarrier.h"
#include "tests/home/HomeScreenFixture.h"

using namespace Orvik;
using Home::ItemListPresenter;
using Home::ItemListTemplates;
using Home::ItemListView;
using Home::PossessionItem;
using Platform::Backend::ItemInstance;

namespace {

// The shipped portable items: a weapon and a support item for each side.
constexpr const char* KillerWeapon = "082961d6-cdda-43a4-8124-ba873f5d8c42";
constexpr const char* SurvivorWeapon = "97a0f546-4182-4ac6-b7e8-3470c90d8e2e";
constexpr const char* KillerSupport = "a6ae687c-6998-4a4a-a1dc-6f87444d6274";
constexpr const char* SurvivorSupport = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";
constexpr const char* Ticket = "portable_random_box";

// Inventory reads that answer what a test set, the instances only once released when held.
class ItemListTestInventory : public Home::IPossessionInventory {
public:
    // The read is counted before anything else, so failed and held reads count too. fail is tested
    // before hold, so with both set the read fails without waiting for the gate.
    Platform::Async::Task<std::vector<ItemInstance>> GetAll(RemoteAPI::APIContext) override {
        ++reads;
        if (fail) throw std::runtime_error("the inventory read failed");
        if (!hold) co_return instances;
        auto waiting = gate.GetTask();
        co_await waiting;
        // The instances are copied after the gate opens, so a held read answers with what the
        // vector holds at release, not at the call. The copy leaves the member intact for later
        // reads.
        co_return instances;
    }
    // Builds a new model from the current portables at each call, with no characters or skins. It
    // is not counted and ignores hold and fail, which act on GetAll alone.
    Platform::Async::Task<std::shared_ptr<const InventoryModel>> Get() override {
        co_return std::make_shared<const InventoryModel>(std::vector<CharacterModel>{}, std::vector<CharacterSkin>{}, portables);
    }

    std::vector<ItemInstance> instances;
    std::vector<std::shared_ptr<const PortableItemModel>> portables;
    bool hold = false;
    bool fail = false;
    // Completing it releases the reads waiting in GetAll.
    Platform::Async::TaskCompletionSource<> gate;
    int reads = 0;
};

class ItemListScreenTest : public Orvik::Testing::HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
        ItemListTemplates::Register();
        AddScreen(ItemListTemplates::ItemListAddress);
        // The items' icons, as the shipped catalog lists them.
        for (const char* name : {"MimicBlade", "TalismanGun", "LuckyBell", "SmokeCharm"})
            AddCatalogAsset(std::string("Assets/Orvik/PortableItems/") + name + "/Icon", "Sprite", "Sprites/Placeholders/Icon.json");
        // Master data path, templates and catalog entries are all in place before the app boots
        // and the player logs in.
        ASSERT_TRUE(Boot());
        LogIn();
    }
    void TearDown() override {
        HomeScreenFixture::TearDown();
        // The path is static state shared by the whole process, so the one set in SetUp is
        // replaced here, once the base has shut the screens down.
        MasterData::MasterDataAssetSource::UseFilesUnder("");
    }
    // An owned portable item with its shipped record.
    std::shared_ptr<const PortableItemModel> Owned(const std::string& id, int uses) {
        // Reads through the master data files that SetUp points at, so the id must be one of the
        // shipped records. Tests needing another id take MasterData() from such an item and wrap
        // it anew.
        MasterData::PortableItemMasterDataRepository records;
        auto record = Await(records.Get(id), 120);
        return std::make_shared<const PortableItemModel>(PortableItemId(id), record, uses);
    }
    static ItemInstance Instance(const std::string& id, const std::string& itemClass, std::optional<int> uses) {
        ItemInstance instance;
        instance.ItemId = id;
        // Derived from the item id, so two instances of one item in the same inventory would share
        // an instance id.
        instance.ItemInstanceId = "instance-" + id;
        instance.ItemClass = itemClass;
        instance.CatalogVersion = "0.0.1";
        instance.RemainingUses = uses;
        return instance;
    }
    // Opens the list over the inventory, injected as the menu's scope would, and lets it build.
    void OpenList() {
        // Bound on the first opening only, since a test may open the list several times in one
        // header scope. Later openings share that instance: change the inventory's fields between
        // them, as a newly assigned pointer would not reach the binding.
        if (!bound) HeaderScope().Bind<Home::IPossessionInventory>().FromInstance(inventory).AsSingle();
        bound = true;
        root = Open<Home::ItemListAsyncFactory>();
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<ItemListView>();
        Settle(30);
    }
    // Walks the content root's children in sibling order, so the result is the order of the list.
    // Children without a PossessionItem are skipped. A view must be open, as the pointer is not
    // checked.
    std::vector<PossessionItem*> Rows() const {
        std::vector<PossessionItem*> rows;
        auto* content = view->possessionItemListContentRoot.get();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<PossessionItem>()) rows.push_back(row);
        return rows;
    }
    std::vector<std::string> RowIds() const {
        std::vector<std::string> ids;
        for (auto* row : Rows()) ids.push_back(row->id);
        return ids;
    }
    static bool CountShown(PossessionItem* row) { return row->rewardIcon->amountRoot->activeSelf(); }

    std::shared_ptr<ItemListTestInventory> inventory = std::make_shared<ItemListTestInventory>();
    UI::UIRoot* root = nullptr;
    ItemListView* view = nullptr;
    bool bound = false;
};

TEST_F(ItemListScreenTest, WeaponsListSurvivorsFirstSupportItemsKillersFirstThenTicketsWithACount) {
    inventory->portables = {Owned(KillerWeapon, 2), Owned(SurvivorSupport, 3), Owned(SurvivorWeapon, 1), Owned(KillerSupport, 5)};
    // Eight instances in mixed order give six rows. "gold_pack_1000" drops out because it has no
    // count, and "not-owned" because no portable model matches it. The weapons come first, then
    // the support items, then the two tickets.
    inventory->instances = {Instance(KillerSupport, "Portable", 5),  Instance(Ticket, "Ticket", 3),
                            Instance(KillerWeapon, "Portable", 2),   Instance("gold_pack_1000", "Ticket", std::nullopt),
                            Instance(SurvivorSupport, "Portable", 3), Instance(SurvivorWeapon, "Portable", 1),
                            Instance("not-owned", "Portable", 4),      Instance("no-such-ticket", "Ticket", 2)};
    OpenList();
    EXPECT_EQ(RowIds(), (std::vector<std::string>{SurvivorWeapon, KillerWeapon, KillerSupport, SurvivorSupport, Ticket, "no-such-ticket"}));
    EXPECT_FALSE(view->notItemText->activeSelf());
    auto rows = Rows();
    // Stops the test before the indexing below if a row is missing.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(CountShown(rows[0])) << "a count of 1 shows no number";
    EXPECT_TRUE(CountShown(rows[1]));
    EXPECT_EQ(rows[1]->rewardIcon->amountText->text(), "2");
    EXPECT_EQ(rows[3]->rewardIcon->amountText->text(), "3");
    // The ticket's number appears only once its icon has loaded, so it needs a wait, whereas the
    // portable items' counts are already there after OpenList settles.
    ASSERT_TRUE(RunUntil([&] { return CountShown(rows[4]); }, 120)) << "the ticket's icon comes through the catalog";
    EXPECT_EQ(rows[4]->rewardIcon->amountText->text(), "3");
    // This row has 2 uses, so its count would be due to show if its icon had been found. The row
    // itself is still listed.
    EXPECT_FALSE(CountShown(rows[5])) << "a ticket the catalog lacks fails only its own icon";
    EXPECT_FALSE(view->possessionItemTemplate->gameObject()->activeSelf()) << "the row template stays hidden";
    EXPECT_TRUE(root->GetComponent<UI::FadeBehaviour>()->Visible());
}

TEST_F(ItemListScreenTest, ItemsOfOneSideGoByTheirIds) {
    // Two records of one side under ids that sort the other way round from the records' order.
    auto first = Owned(KillerWeapon, 1);
    auto second = Owned(KillerWeapon, 1);
    // Both models carry the same record, so only the ids can decide. Models and instances are
    // given as b then a, so the expected a then b cannot come from the input order.
    inventory->portables = {std::make_shared<const PortableItemModel>(PortableItemId("b-weapon"), first->MasterData(), 1),
                            std::make_shared<const PortableItemModel>(PortableItemId("a-weapon"), second->MasterData(), 1)};
    inventory->instances = {Instance("b-weapon", "Portable", 1), Instance("a-weapon", "Portable", 1)};
    OpenList();
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"a-weapon", "b-weapon"}));
}

TEST_F(ItemListScreenTest, TheNoItemsTextCountsTicketsWithoutACount) {
    struct Case {
        const char* name;
        std::vector<ItemInstance> instances;
        bool noItemsText;
    };
    // None of the cases yields a row, yet the text differs: a ticket without a count is enough to
    // hide it, while an instance of another class is not.
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"tickets without a count", {Instance("gold_pack_1000", "Ticket", std::nullopt)}, false},
        {"other classes only", {Instance("d87e1af3-7e50-4802-91bf-5b2fabae47a9", "Title", std::nullopt)}, true},
    };
    for (const auto& c : cases) {
        inventory->portables = {};
        inventory->instances = c.instances;
        OpenList();
        EXPECT_TRUE(RowIds().empty()) << c.name;
        EXPECT_EQ(view->notItemText->activeSelf(), c.noItemsText) << c.name;
        // The list is destroyed and given a few frames to go before the next case opens its own.
        Platform::Core::Object::Destroy(root->gameObject());
        Settle(5);
    }
}

TEST_F(ItemListScreenTest, TheRowsAreBuiltBehindTheLoadingBarrier) {
    // With the gate closed the read stays pending, so the state in between can be checked: one
    // active barrier and no rows.
    inventory->hold = true;
    inventory->instances = {Instance(Ticket, "Ticket", 2)};
    OpenList();
    auto* barrier = app().loadingBarrier.get();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(app().ActiveLoadingBarriers().size(), 1u);
    EXPECT_TRUE(RowIds().empty());
    inventory->gate.TrySetResult();
    Settle(30);
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty());
    EXPECT_EQ(RowIds(), std::vector<std::string>{Ticket});
    EXPECT_EQ(inventory->reads, 1) << "read once, when the screen opens";
}

TEST_F(ItemListScreenTest, AFailedInventoryReadClosesTheBarrierAndAddsNoRows) {
    inventory->fail = true;
    // This ticket would make a row if the read succeeded, so the empty list below comes from the
    // failure and not from an empty inventory.
    inventory->instances = {Instance(Ticket, "Ticket", 2)};
    OpenList();
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty());
    EXPECT_TRUE(RowIds().empty());
}

TEST_F(ItemListScreenTest, ATappedRowOpensItsDetailsOverTheList) {
    inventory->portables = {Owned(SurvivorSupport, 3)};
    inventory->instances = {Instance(SurvivorSupport, "Portable", 3)};
    OpenList();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->listItemButton->onClick.Invoke();
    // The tap only starts the opening, so the popup is awaited instead of expected at once.
    ASSERT_TRUE(RunUntil([] { return !Live<UI::ItemDetailToast>().empty(); }, 300));
    Settle(30);
    auto* popup = Live<UI::ItemDetailToast>().front();
    EXPECT_EQ(popup->itemNameText->text(), "煙玉のお守り");
    EXPECT_EQ(popup->gameObject()->transform()->parent(), app().modalRoot.get()) << "stacked over the list";
    popup->closeButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return Live<UI::ItemDetailToast>().empty(); }, 300));
    EXPECT_FALSE(Live<ItemListView>().empty()) << "back on the list";
}

TEST_F(ItemListScreenTest, APopupThatCannotBeFilledDoesNotStayBehind) {
    inventory->portables = {Owned(SurvivorWeapon, 1)};  // a weapon the backend catalog does not list
    inventory->instances = {Instance(SurvivorWeapon, "Portable", 1)};
    OpenList();
    // The presenter is called directly, not through the row's button, so that the test holds the
    // task and can see how it ends.
    auto showing = root->GetComponent<ItemListPresenter>()->ShowDetailToast(SurvivorWeapon);
    // A faulted task counts as done as well, so the fault is checked separately on the next line.
    ASSERT_TRUE(RunUntilDone(showing));
    EXPECT_TRUE(showing.IsFaulted());
    // Gives the half-opened popup's removal some frames to take effect.
    Settle(5);
    EXPECT_TRUE(Live<UI::ItemDetailToast>().empty());
}

TEST_F(ItemListScreenTest, TheBackKeyClosesTheListLikeItsCloseButton) {
    OpenList();
    // The Ref turns false when the root is destroyed, whereas the raw pointer in root would dangle
    // and could not be tested.
    Platform::Core::Ref<UI::UIRoot> watched(root);
    auto back = app().Back();
    ASSERT_TRUE(RunUntil([&] { return !watched; }, 300));
    OpenList();
    Platform::Core::Ref<UI::UIRoot> again(root);
    // OpenList has set view to the second list, so this is the new screen's button.
    view->closeButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !again; }, 300));
}

}  // namespace
