/*
 * Checks how catalog items, store items and stores present backend data to the game. A catalog
 * item model joins the backend's item with an optional master record, optional child items and
 * optional drop tables; the tests build these by hand and look at which source wins for names,
 * currencies, prices and icons. Store items add their own prices, schedule, stock and platform on
 * top. The closing tests cover the two small text wrappers, currency codes and item classes, whose
 * rules the models' answers follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/Json.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/models/ActiveStore.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/StoreModel.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using Platform::Backend::CatalogItem;
using Platform::Backend::CatalogItemBundleInfo;
using Platform::Backend::CatalogItemContainerInfo;
using Testing::ModelFixture;
using Master = std::shared_ptr<const MasterData::IdentifiedMasterData>;

// Builds a backend item with fixed version and internal name. The name is deliberately unlike the
// localized ones, so a test would show it leaking into DisplayName. customData is raw JSON text,
// parsed when the model is constructed.
CatalogItem Item(std::string id, std::string itemClass, std::optional<std::string> customData = std::nullopt) {
    CatalogItem item;
    item.ItemId = std::move(id);
    item.ItemClass = std::move(itemClass);
    item.CatalogVersion = "0.0.1";
    item.DisplayName = "internal name";
    item.CustomData = std::move(customData);
    return item;
}

// Turns the model's currencies into texts such as "GD 50" in the model's order. Absent and empty
// currencies both give an empty list, so tests that care about the difference ask Currencies()
// itself.
std::vector<std::string> Currencies(const CatalogItemModel& model) {
    std::vector<std::string> currencies;
    if (model.Currencies()) {
        for (const auto& [type, amount] : *model.Currencies()) currencies.push_back(type.Name() + " " + std::to_string(amount));
    }
    return currencies;
}

// Gives each kind of master record as the common base type. That lets a test pair an item class
// with a record of the wrong kind, as the names test does with a skin record on a character item.
class CatalogItemModelTest : public ModelFixture {
protected:
    Master Character() { return Lookup<MasterData::CharacterMasterDataRepository>(Killer); }
    Master Skin() { return Lookup<MasterData::CharacterSkinMasterDataRepository>(KillerSkin); }
    Master Portable() { return Lookup<MasterData::PortableItemMasterDataRepository>(Support); }
    Master FrameRecord() { return Lookup<MasterData::ProfileFrameMasterDataRepository>(Frame); }
    Master IconRecord() { return Lookup<MasterData::ProfileIconMasterDataRepository>(Icon); }
    Master TitleRecord() { return Lookup<MasterData::ProfileTitleMasterDataRepository>(Title); }
};

TEST_F(CatalogItemModelTest, NamesAndDescriptionsInTheSelectedLocale) {
    // The expected texts are Japanese: this data has a Japanese name and description, while the
    // next has English ones only and must be treated as if it held nothing for the player.
    const std::string custom = R"({"DisplayName": {"ja": "特製", "en": "Special"}, "Description": {"ja": "特製の説明"}})";
    const std::string englishOnly = R"({"DisplayName": {"en": "Special"}, "Description": {"en": "text"}})";
    struct Case {
        const char* itemClass;
        Master master;
        std::optional<std::string> customData;
        std::string name;
        std::string description;
    };
    // Custom data in the selected locale comes first, then the master record that fits the item
    // class, then an error text or an empty one. With englishOnly the character's name therefore
    // falls back to the record's. A missing description is an error for portable items, skins,
    // frames and icons, but empty for characters and titles. A class without a master kind, such
    // as Ticket, gets empty texts instead of errors.
    const std::vector<Case> cases = {
        {"Character", Character(), custom, "特製", "特製の説明"},
        {"Character", Character(), englishOnly, "鬼火", ""},
        {"Character", nullptr, std::nullopt, "ERROR: No CharacterMasterData found for item", ""},
        {"Character", Skin(), std::nullopt, "ERROR: No CharacterMasterData found for item", ""},  // of another kind
        {"Portable", Portable(), std::nullopt, "霊薬", "support text"},
        {"Portable", nullptr, std::nullopt, "ERROR: No PortableItemMasterData found for item",
         "ERROR: No PortableItemMasterData found for item"},
        {"Skin", Skin(), std::nullopt, "鬼火 通常", "skin text"},
        {"Skin", Character(), std::nullopt, "ERROR: No CharacterSkinMasterData found for item",
         "ERROR: No CharacterSkinMasterData found for item"},
        {"Frame", FrameRecord(), std::nullopt, "frame", "frame text"},
        {"Frame", nullptr, std::nullopt, "ERROR: No ProfileFrameMasterData found for item",
         "ERROR: No ProfileFrameMasterData found for item"},
        {"Icon", IconRecord(), std::nullopt, "icon", "icon text"},
        {"Icon", nullptr, std::nullopt, "ERROR: No ProfileIconMasterData found for item",
         "ERROR: No ProfileIconMasterData found for item"},
        {"Title", TitleRecord(), std::nullopt, "title", ""},  // its master's description is not shown
        {"Title", nullptr, std::nullopt, "ERROR: No ProfileTitleMasterData found for item", ""},
        {"Title", TitleRecord(), custom, "特製", "特製の説明"},
        {"Ticket", nullptr, std::nullopt, "", ""},
        {"Ticket", nullptr, custom, "特製", "特製の説明"},
        {"portable", Portable(), std::nullopt, "", ""},  // classes compare exactly
    };
    for (const auto& c : cases) {
        const CatalogItemModel model(Item("item", c.itemClass, c.customData), c.master);
        // Names the failing case by its class and by which of the two sources it had.
        const auto label = std::string(c.itemClass) + (c.master ? " with a record" : "") + (c.customData ? " custom" : "");
        EXPECT_EQ(model.DisplayName(), c.name) << label;
        EXPECT_EQ(model.Description(), c.description) << label;
        // The backend's own name stays readable whatever the localized lookup gives.
        EXPECT_EQ(model.InternalName(), "internal name");
    }
}

TEST_F(CatalogItemModelTest, TheMasterRecordAsEachKind) {
    // One record is held, and each typed getter returns it only if it is of that kind, otherwise
    // null. IsSkinItem and IsCharacterItem go by the item class instead.
    const CatalogItemModel skin(Item(KillerSkin, "Skin"), Skin());
    EXPECT_NE(skin.CharacterSkinMasterData(), nullptr);
    EXPECT_EQ(skin.CharacterMasterData(), nullptr);
    EXPECT_EQ(skin.PortableItemMasterData(), nullptr);
    EXPECT_TRUE(skin.IsSkinItem());
    EXPECT_FALSE(skin.IsCharacterItem());
    EXPECT_NE(CatalogItemModel(Item(Support, "Portable"), Portable()).PortableItemMasterData(), nullptr);
    EXPECT_NE(CatalogItemModel(Item(Title, "Title"), TitleRecord()).ProfileTitleMasterData(), nullptr);
}

TEST_F(CatalogItemModelTest, CurrenciesLeaveOutTheCompositeAndAContainerWins) {
    auto bundle = Item("bundle", "Bundle");
    // TS is the composite currency, so of TS 100 and GD 50 just GD 50 remains, and the bundle
    // counts as holding a single currency.
    bundle.Bundle = CatalogItemBundleInfo{std::nullopt, std::nullopt, Platform::Backend::CurrencyAmounts{{"TS", 100}, {"GD", 50}}};
    const CatalogItemModel oneCurrency(bundle, nullptr);
    EXPECT_EQ(Currencies(oneCurrency), (std::vector<std::string>{"GD 50"}));
    EXPECT_TRUE(oneCurrency.IsOneCurrencyBundle());
    EXPECT_TRUE(oneCurrency.HasOneCurrency());
    EXPECT_FALSE(oneCurrency.AnyBundleItemExists());

    // The currencies stay as they were; one bundled item is enough to stop it being a pure
    // currency bundle.
    bundle.Bundle->BundledItems = std::vector<std::string>{"x"};
    const CatalogItemModel withItems(bundle, nullptr);
    EXPECT_TRUE(withItems.AnyBundleItemExists());
    EXPECT_FALSE(withItems.IsOneCurrencyBundle());

    // The copy keeps the bundle's GD 50 and its item. Once a container is present its PS 3
    // replaces the bundle's currencies; the two are not added together.
    auto both = bundle;
    both.Container = CatalogItemContainerInfo{std::nullopt, "", std::nullopt, Platform::Backend::CurrencyAmounts{{"PS", 3}}};
    const CatalogItemModel container(both, nullptr);
    EXPECT_EQ(Currencies(container), (std::vector<std::string>{"PS 3"}));
    EXPECT_TRUE(container.IsOneCurrencyContainer());  // absent contents count as none
    EXPECT_TRUE(container.IsBundleOrContainer());

    // An item in the container has the same effect as one in a bundle: it is no longer currency
    // alone.
    both.Container->ItemContents = std::vector<std::string>{"y"};
    EXPECT_FALSE(CatalogItemModel(both, nullptr).IsOneCurrencyContainer());

    auto onlyTotal = Item("stones", "Bundle");
    onlyTotal.Bundle = CatalogItemBundleInfo{std::nullopt, std::nullopt, Platform::Backend::CurrencyAmounts{{"TS", 100}}};
    const CatalogItemModel total(onlyTotal, nullptr);
    // The currencies are present but empty once TS is left out, unlike the plain ticket below,
    // which has none at all. The assertion stops the test here if that distinction is lost.
    ASSERT_TRUE(total.Currencies());
    EXPECT_FALSE(total.AnyCurrency());
    EXPECT_FALSE(total.HasOneCurrency());

    auto plain = Item("plain", "Ticket");
    // Prices are what the item costs, not what it gives, so they must not show up as currencies.
    // RM is read as the real money price, and an item without it costs 0.
    plain.VirtualCurrencyPrices = {{"RM", 480}, {"GD", 10}};
    const CatalogItemModel ticket(plain, nullptr);
    EXPECT_FALSE(ticket.Currencies());
    EXPECT_FALSE(ticket.AnyCurrency());
    EXPECT_FALSE(ticket.IsBundleOrContainer());
    EXPECT_EQ(ticket.RealMoneyPrice(), 480u);
    EXPECT_EQ(CatalogItemModel(Item("free", "Ticket"), nullptr).RealMoneyPrice(), 0u);
}

TEST_F(CatalogItemModelTest, DropTablesOfABundleAndOfItsChildren) {
    auto bundleItem = Item("bundle", "Bundle");
    // An empty bundle part is enough to make the item a bundle; the ticket at the end of this test
    // lacks it.
    bundleItem.Bundle = CatalogItemBundleInfo{};
    DropTableModel table("table");
    table.AddNode({nullptr, 1, 100.0f});

    // Shared and const because parent models hold their children through such pointers; this one
    // becomes a grandchild further down.
    const auto withTable = std::make_shared<const CatalogItemModel>(bundleItem, nullptr, std::nullopt, std::vector{table});
    EXPECT_TRUE(withTable->HasDropTable());
    ASSERT_EQ(withTable->DropTables().size(), 1u);
    EXPECT_EQ(withTable->DropTables()[0].Nodes().size(), 1u);

    const CatalogItemModel plain(bundleItem, nullptr);
    EXPECT_FALSE(plain.HasDropTable());
    EXPECT_TRUE(plain.DropTables().empty());
    // Without a child list Contents is absent, not an empty list.
    EXPECT_FALSE(plain.Contents());

    // Children that could not be built are skipped.
    const auto middle = std::make_shared<const CatalogItemModel>(bundleItem, nullptr,
                                                                 CatalogItemModel::Items{nullptr, withTable});
    // The search goes deeper than direct children: outer holds middle, which has no table of its
    // own, and middle holds withTable, which has one. HasDropTable still answers for the outer
    // item alone.
    const CatalogItemModel outer(bundleItem, nullptr, CatalogItemModel::Items{middle});
    EXPECT_FALSE(outer.HasDropTable());
    EXPECT_TRUE(outer.HasDropTableInChildren());
    // A list with nothing but a null child has no table to find and must not be dereferenced.
    EXPECT_FALSE(CatalogItemModel(bundleItem, nullptr, CatalogItemModel::Items{nullptr}).HasDropTableInChildren());

    // Only a bundle counts its drop tables.
    const CatalogItemModel notBundle(Item("ticket", "Ticket"), nullptr, std::nullopt, std::vector{table});
    // The table was handed over, but the item has no bundle part, so it does not count.
    EXPECT_FALSE(notBundle.HasDropTable());
}

TEST_F(CatalogItemModelTest, CustomDataAndItsIcon) {
    const CatalogItemModel icon(Item("i", "Ticket", R"({"IconPath": "Assets/Icons/Ticket", "Meta": {"k": "v"}})"), nullptr);
    EXPECT_TRUE(icon.HasCustomIcon());
    EXPECT_EQ(icon.IconPath(), "Assets/Icons/Ticket");
    EXPECT_EQ(icon.CustomData()->Meta.at("k"), "v");

    // An empty path is kept as present text, yet it is not an icon. Callers should ask
    // HasCustomIcon rather than test whether IconPath has a value.
    const CatalogItemModel emptyIcon(Item("i", "Ticket", R"({"IconPath": ""})"), nullptr);
    EXPECT_FALSE(emptyIcon.HasCustomIcon());
    EXPECT_EQ(emptyIcon.IconPath(), "");

    // No text, empty text and the JSON word null all mean the same: no custom data, and therefore
    // no icon path.
    for (const auto& none : {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("null")}) {
        const CatalogItemModel model(Item("i", "Ticket", none), nullptr);
        EXPECT_FALSE(model.CustomData());
        EXPECT_FALSE(model.IconPath());
        EXPECT_FALSE(model.HasCustomIcon());
    }
    // Parsing happens in the constructor, so bad text fails there and no model comes into being.
    EXPECT_THROW(CatalogItemModel(Item("i", "Ticket", "{not json"), nullptr), Json::ReadError);
    // Valid JSON of the wrong shape fails too: DisplayName has to be an object from locale to
    // text, not a plain string.
    EXPECT_THROW(CatalogItemModel(Item("i", "Ticket", R"({"DisplayName": "flat"})"), nullptr), Json::ReadError);
}

TEST_F(CatalogItemModelTest, StoreItemsUseTheStoresOwnPrices) {
    auto catalogItem = Item(Support, "Portable");
    // GD is priced here and in the store, at 999 and 0. The store's 0 has to win, which shows that
    // the catalog price is not used as a fallback for it.
    catalogItem.VirtualCurrencyPrices = {{"GD", 999}, {"RM", 120}};
    Platform::Backend::StoreItem storeItem{Support, {{"GD", 0}, {"PS", 30}, {"TS", 40}, {"RC", 5}}, std::nullopt};

    // The last three arguments are schedule, stock and platform. Left out, they give no schedule,
    // no stock control and an empty platform text.
    const StoreItemModel model(storeItem, catalogItem, Portable(), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(model.GetPrice("GD"), 0u);
    EXPECT_FALSE(model.HasGoldPrice());  // priced 0 is no price
    EXPECT_TRUE(model.HasPaidStonePrice());
    EXPECT_TRUE(model.HasStonePrice());
    EXPECT_TRUE(model.HasReducedCrystalPrice());
    // A currency the store does not list has no price, the same answer as for one listed at 0.
    EXPECT_FALSE(model.HasPrice("FS"));
    EXPECT_EQ(model.GetPrice("PS"), 30u);
    EXPECT_EQ(model.RealMoneyPrice(), 120u);  // the catalog's
    EXPECT_EQ(model.Platform(), "");
    EXPECT_FALSE(model.HasSchedule());
    EXPECT_FALSE(model.StockControlled());
    EXPECT_TRUE(model.DropTables().empty());
    EXPECT_EQ(model.DisplayName(), "霊薬");

    SharedModels::EventSchedule schedule;
    // The start date alone is filled in; the model already reports a schedule.
    schedule.StartAt = ParseIsoDateTime("2024-06-01T10:00:00Z");
    // The same store and catalog items as before, so the differences come from the three optional
    // arguments.
    const StoreItemModel limited(storeItem, catalogItem, Portable(), schedule, SharedModels::StoreItemStock{"stock", 2},
                                 "Android");
    EXPECT_TRUE(limited.HasSchedule());
    EXPECT_TRUE(limited.StockControlled());
    EXPECT_EQ(limited.Stock()->Count, 2);
    EXPECT_EQ(limited.Platform(), "Android");
}

TEST_F(CatalogItemModelTest, AStoreWithAndWithoutMarketingData) {
    // MarketingData is left unset for the first store and filled in for the second.
    Platform::Backend::GetStoreItemsResult result;
    result.StoreId = "shop";
    // The item has neither prices nor a master record; a store takes it as it is.
    const auto item = std::make_shared<const StoreItemModel>(Platform::Backend::StoreItem{"t", {}, std::nullopt},
                                                             Item("t", "Ticket"), nullptr, std::nullopt, std::nullopt,
                                                             std::nullopt);
    const StoreModel bare(result, {item});
    EXPECT_EQ(bare.Id(), "shop");
    // Without marketing data the texts are absent rather than empty.
    EXPECT_FALSE(bare.DisplayName());
    EXPECT_FALSE(bare.Description());
    // Shared pointers compare by address, so this requires the store to hold the very item it was
    // given, not a copy.
    EXPECT_EQ(bare.StoreItems(), (std::vector<std::shared_ptr<const StoreItemModel>>{item}));

    result.MarketingData = Platform::Backend::StoreMarketingModel{"ショップ", "説明"};
    // An empty item list is allowed, and the marketing texts do not depend on it.
    const StoreModel marketed(result, {});
    EXPECT_EQ(marketed.DisplayName(), "ショップ");
    EXPECT_EQ(marketed.Description(), "説明");

    EXPECT_EQ(Json::Parse<std::vector<ActiveStore>>(R"([{"StoreId": "a"}, {"StoreId": "b"}])")[1].StoreId, "b");
}

TEST(VirtualCurrencyType, NamesPlayersSee) {
    // RC and XX have no name of their own here and fall back to the code itself, so an unknown
    // currency still shows something.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"FS", "神玉(無償)"}, {"GD", "ゴールド"}, {"PS", "神玉(有償)"}, {"PT", "ポイント"},
        {"TS", "神玉"},       {"RC", "RC"},       {"XX", "XX"},
    };
    for (const auto& [code, name] : cases) {
        const VirtualCurrencyType type(code);
        EXPECT_EQ(type.Name(), code);
        EXPECT_EQ(type.DisplayName(), name) << code;
        // Of these codes TS alone is composite, which is why the currency lists above leave it
        // out.
        EXPECT_EQ(type.IsComposite(), std::string(code) == "TS") << code;
    }
}

TEST(ItemClass, EachClassTextPassesItsOwnTestOnly) {
    using Test = bool (ItemClass::*)() const;
    // Pairs each class text with the one member test that must accept it. A new class needs a row
    // here to be checked against the others.
    const std::vector<std::pair<const char*, Test>> tests = {
        {"Portable", &ItemClass::IsPortableItem},       {"Character", &ItemClass::IsCharacterItem},
        {"Skin", &ItemClass::IsSkinItem},               {"Icon", &ItemClass::IsProfileIconItem},
        {"Frame", &ItemClass::IsProfileFrameItem},      {"Title", &ItemClass::IsProfileTitleItem},
        {"rm_stone", &ItemClass::IsRealMoneyProduct},   {"rm_loginpack", &ItemClass::IsRealMoneyLoginPack},
        {"LoginPack", &ItemClass::IsLoginPackDeed},     {"Ticket", &ItemClass::IsTicketItem},
        {"ShareableSkill", &ItemClass::IsShareableSkill},
    };
    for (const auto& [text, own] : tests) {
        // Runs each of the 11 texts through each of the 11 tests, 121 pairs. Comparing the member
        // pointers gives the expected answer: true for the text's own test and false for the other
        // ten.
        for (const auto& [other, test] : tests) EXPECT_EQ((ItemClass(text).*test)(), test == own) << text << " / " << other;
    }
    // Texts that differ just in case, the empty text and an unlisted word pass none of the tests,
    // and asking is no error.
    for (const auto* unknown : {"skin", "RM_STONE", "", "Weapon"}) {
        for (const auto& [text, test] : tests) EXPECT_FALSE((ItemClass(unknown).*test)()) << unknown << " / " << text;
    }
}

}  // namespace
}  // namespace Orvik
