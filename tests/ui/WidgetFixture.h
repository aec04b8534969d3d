/*
 * Supplies widget tests with data of their own: in-memory repositories that answer one frame late,
 * and a temporary folder of master data. SetUp starts the base fixture, points the static resource
 * and master data sources at that folder, writes the records and lists their sprites in the
 * catalog. An index leads from an id to a record's address and the record leads to sprite
 * addresses, so the names used in these places must agree. A test fills the repositories before a
 * widget reads them, and TearDown resets the static sources.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/models/CatalogItemModel.h"
#include "src/models/InventoryModel.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/WidgetRepositories.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik::Testing {

// The repositories the widgets read, answering on the next frame from what the test put in them.
class FakeRepositories : public UI::IStoreCatalogReader,
                         public UI::IDefaultCatalogReader,
                         public UI::ICatalogItemModelFactory,
                         public UI::ICurrencyBalanceReader,
                         public UI::ITitleDataReader {
public:
    // Tests fill these fields directly. The read methods copy them before they wait for the next
    // frame, so a change made during the wait shows up only in a later read.
    UI::CatalogItemMap catalog;
    std::map<std::string, std::int32_t> balances;
    // Null until a test sets it, and GetInventory passes that null on.
    std::shared_ptr<const InventoryModel> inventory;
    std::map<std::string, std::string> titleData;
    // Models built by hand (with drop tables) instead of from the catalog item.
    std::map<std::string, std::shared_ptr<const CatalogItemModel>> models;
    // Counts GetAll as well, because it goes through GetCatalog. A test can compare it to see
    // whether a widget read the catalog again.
    int catalogReads = 0;

    // The version is taken by value because a coroutine can outlive its caller's argument, and a
    // reference could dangle after the wait.
    Platform::Async::Task<std::shared_ptr<const UI::CatalogItemMap>> GetCatalog(std::string version) override {
        // A different version fails the test but is still answered, so the widget does not hang on
        // top of the failure.
        EXPECT_EQ(version, "0.0.1");
        ++catalogReads;
        // A copy is made for each call, so later edits to the catalog do not reach a widget that
        // already holds a result.
        auto copy = std::make_shared<const UI::CatalogItemMap>(catalog);
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return copy;
    }
    Platform::Async::Task<std::shared_ptr<const UI::CatalogItemMap>> GetAll() override { return GetCatalog("0.0.1"); }
    Platform::Async::Task<std::shared_ptr<const CatalogItemModel>> CreateCatalogItemModel(Platform::Backend::CatalogItem item) override {
        // A model put in under the item's id wins over building one. It is looked up before the
        // wait, like the other answers.
        auto prebuilt = models.count(item.ItemId) ? models.at(item.ItemId) : nullptr;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        // An entry that holds a null pointer counts as no entry, and the model is then built from
        // the item.
        co_return prebuilt ? prebuilt : std::make_shared<const CatalogItemModel>(item, nullptr);
    }
    Platform::Async::Task<std::map<std::string, std::int32_t>> Get() override {
        auto copy = balances;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return copy;
    }
    // This overrides nothing: FakeInventory forwards to it, because Get() without arguments is
    // already taken by the balances.
    Platform::Async::Task<std::shared_ptr<const InventoryModel>> GetInventory() {
        auto copy = inventory;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return copy;
    }
    Platform::Async::Task<std::optional<std::string>> Get(std::string key) override {
        std::optional<std::string> value;
        // A missing key gives an empty optional. Using find instead of operator[] keeps the lookup
        // from adding an entry to the test's data.
        if (auto it = titleData.find(key); it != titleData.end()) value = it->second;
        auto frame = Platform::Async::NextFrame();
        co_await frame;
        co_return value;
    }
};

// IInventoryReader::Get and ICurrencyBalanceReader::Get differ only in their result type.
class FakeInventory : public UI::IInventoryReader {
public:
    // Shares ownership, so the data stays valid for this reader even after the fixture has
    // released its own pointer.
    explicit FakeInventory(std::shared_ptr<FakeRepositories> data) : data_(std::move(data)) {}
    Platform::Async::Task<std::shared_ptr<const InventoryModel>> Get() override { return data_->GetInventory(); }

private:
    std::shared_ptr<FakeRepositories> data_;
};

// A UI fixture with master data of its own under a temporary root (icons, skins, items, profile
// decorations) and a catalog that lists their sprites as pictures without pixels.
class WidgetFixture : public UiTestFixture {
protected:
    using json = nlohmann::json;

    // These ids are the keys in the indexes and also the id field inside the records, so a widget
    // given one of them finds its record.
    static constexpr const char* Character = "c0000000-0000-4000-8000-000000000001";
    // Its record has an icon but no characterSpriteAsset, for the case where there is no standing
    // picture to load.
    static constexpr const char* CharacterWithoutStanding = "c0000000-0000-4000-8000-000000000002";
    static constexpr const char* Skin = "c0000000-0000-4000-8000-000000000003";
    static constexpr const char* Item = "c0000000-0000-4000-8000-000000000004";
    static constexpr const char* OtherItem = "c0000000-0000-4000-8000-000000000005";
    // The Default ids belong to the records their index names as defaultMasterData. The Other ids
    // are merely listed.
    static constexpr const char* DefaultIcon = "c0000000-0000-4000-8000-000000000010";
    static constexpr const char* OtherIcon = "c0000000-0000-4000-8000-000000000011";
    static constexpr const char* DefaultFrame = "c0000000-0000-4000-8000-000000000020";
    static constexpr const char* OtherFrame = "c0000000-0000-4000-8000-000000000021";
    static constexpr const char* DefaultTitle = "c0000000-0000-4000-8000-000000000030";
    static constexpr const char* OtherTitle = "c0000000-0000-4000-8000-000000000031";

    void SetUp() override {
        // The base goes first because AddSprite writes into the assets folder it creates. The
        // master data lives in a second folder, data.
        UiTestFixture::SetUp();
        Platform::Resources::Resources::SetRoot(data.path());
        MasterData::MasterDataAssetSource::UseFilesUnder(data.path());
        Platform::Localization::LocalizationSettings::Reset();
        WriteMasterData();
        // This list has to cover the sprite addresses WriteMasterData puts in its records.
        // Sprites/Custom and Sprites/Ticket are in none of those records and are there for tests
        // to name themselves.
        for (const char* sprite : {"Sprites/Chara/Small", "Sprites/Chara/Stand", "Sprites/Chara/Small2", "Sprites/Skin", "Sprites/Item",
                                   "Sprites/Icon/Default", "Sprites/Icon/Other", "Sprites/Frame/DefaultBg", "Sprites/Frame/DefaultFg",
                                   "Sprites/Frame/OtherBg", "Sprites/Frame/OtherFg", "Sprites/Title/Default", "Sprites/Title/Other",
                                   "Sprites/Custom", "Sprites/Ticket"})
            AddSprite(sprite);
        // Built from the same prefix constant as the templates' currency icons, so TS becomes the
        // prefix followed by TS.png. Each AddSprite call rewrites the catalog, 26 times in this
        // SetUp.
        for (const char* code : {"TS", "FS", "GD", "PS", "PT", "RC"})
            AddSprite(std::string(UI::UITemplates::CurrencyIconPrefix) + code + ".png");
        for (const char* rarity : {"N", "R", "S", "SS", "UR"}) AddSprite(std::string(UI::UITemplates::RarityIconPrefix) + rarity + ".png");
    }
    void TearDown() override {
        // The pointer is null from here on, so a derived fixture has to finish with the
        // repositories before it calls this TearDown.
        repositories.reset();
        UiTestFixture::TearDown();
        // The static settings are put back after the engine has stopped, so objects that go down
        // with it still find their data, and the next test does not start with paths into this
        // folder.
        Platform::Localization::LocalizationSettings::Reset();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Resources::Resources::SetRoot("");
    }

    // The content gives a size and no pixels. All these sprites are 64 x 64, so a test has to tell
    // them apart by name, as Shown does.
    void AddSprite(const std::string& address) { AddAsset(address, "Sprite", R"({"width": 64, "height": 64})"); }

    // Writes under the master data folder and, unlike AddAsset, adds nothing to the catalog.
    void Write(const std::string& address, const json& value) {
        const auto file = std::filesystem::path(data.path()) / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << value.dump();
    }
    // Returns the address so that a call can stand directly inside an Index entry: the name Skin
    // gives MasterData/Test/Skin.asset. A repeated name overwrites the earlier record.
    std::string Record(const std::string& name, json fields) {
        const std::string address = "MasterData/Test/" + name + ".asset";
        Write(address, fields);
        return address;
    }
    // Writes the map as two parallel arrays in which the id at a position belongs to the address
    // at the same position. The kind is both the $type and the file name, so it must be spelled as
    // the reader expects. Duplicate ids are written as given.
    void Index(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& entries,
               std::optional<std::string> defaultRecord = std::nullopt) {
        json keys = json::array();
        json values = json::array();
        for (const auto& [id, address] : entries) {
            keys.push_back(id);
            values.push_back(address);
        }
        json index = {{"$type", kind}, {"map", {{"keys", keys}, {"values", values}}}};
        // Without a default the field is left out entirely and not written as null.
        if (defaultRecord) index["defaultMasterData"] = *defaultRecord;
        Write("MasterData/Repository/" + kind + ".asset", index);
    }

    // The arguments of Index call Record, so the record files are on disk before the index that
    // points to them is written.
    void WriteMasterData() {
        Index("CharacterMasterDataRepositoryIndex",
              {{Character, Record("Character", {{"$type", "CharacterMasterData"}, {"id", Character}, {"iconSpriteAsset", "Sprites/Chara/Small"},
                                                {"characterSpriteAsset", "Sprites/Chara/Stand"}})},
               {CharacterWithoutStanding, Record("Character2", {{"$type", "CharacterMasterData"},
                                                                 {"id", CharacterWithoutStanding},
                                                                 {"iconSpriteAsset", "Sprites/Chara/Small2"}})}});
        Index("CharacterSkinMasterDataRepositoryIndex",
              {{Skin, Record("Skin", {{"$type", "CharacterSkinMasterData"}, {"id", Skin}, {"iconSpriteAsset", "Sprites/Skin"}, {"rarity", "SS"}})}});
        // Both items use the same icon sprite, so a picture alone cannot show which of them a
        // widget displays.
        Index("PortableItemMasterDataRepositoryIndex",
              {{Item, Record("Item", {{"$type", "PortableSupportItemMasterData"}, {"id", Item}, {"itemIconAsset", "Sprites/Item"}})},
               {OtherItem, Record("OtherItem", {{"$type", "PortableSupportItemMasterData"}, {"id", OtherItem}, {"itemIconAsset", "Sprites/Item"}})}});
        // The profile records are kept in variables because the default's address is needed twice,
        // as an entry and as the index's default.
        const auto defaultIcon = Record("IconDefault", {{"$type", "ProfileIconMasterData"}, {"id", DefaultIcon}, {"iconAssetReference", "Sprites/Icon/Default"}});
        const auto otherIcon = Record("IconOther", {{"$type", "ProfileIconMasterData"}, {"id", OtherIcon}, {"iconAssetReference", "Sprites/Icon/Other"}});
        Index("ProfileIconMasterDataRepositoryIndex", {{DefaultIcon, defaultIcon}, {OtherIcon, otherIcon}}, defaultIcon);
        // A frame names two sprites, and both must be in the catalog list in SetUp.
        const auto defaultFrame = Record("FrameDefault", {{"$type", "ProfileFrameMasterData"}, {"id", DefaultFrame},
                                                          {"frameBgReference", "Sprites/Frame/DefaultBg"}, {"frameFgReference", "Sprites/Frame/DefaultFg"}});
        const auto otherFrame = Record("FrameOther", {{"$type", "ProfileFrameMasterData"}, {"id", OtherFrame},
                                                      {"frameBgReference", "Sprites/Frame/OtherBg"}, {"frameFgReference", "Sprites/Frame/OtherFg"}});
        Index("ProfileFrameMasterDataRepositoryIndex", {{DefaultFrame, defaultFrame}, {OtherFrame, otherFrame}}, defaultFrame);
        const auto defaultTitle = Record("TitleDefault", {{"$type", "ProfileTitleMasterData"}, {"id", DefaultTitle}, {"titleAssetReference", "Sprites/Title/Default"}});
        const auto otherTitle = Record("TitleOther", {{"$type", "ProfileTitleMasterData"}, {"id", OtherTitle}, {"titleAssetReference", "Sprites/Title/Other"}});
        Index("ProfileTitleMasterDataRepositoryIndex", {{DefaultTitle, defaultTitle}, {OtherTitle, otherTitle}}, defaultTitle);
    }

    // The name of the sprite an AsyncSprite's image shows, or empty.
    static std::string Shown(const UI::AsyncSprite* sprite) {
        // A null at any step, be it the widget, its image or the loaded sprite, ends in an empty
        // string, so a test can poll this before the picture has arrived.
        auto* image = sprite ? sprite->Image() : nullptr;
        auto loaded = image ? image->loadedSprite() : nullptr;
        return loaded ? loaded->name() : std::string();
    }
    // Without an image the result is -1, which lies outside the alpha range and cannot be mistaken
    // for an invisible picture at 0.
    static float AlphaOf(const UI::AsyncSprite* sprite) { return sprite && sprite->Image() ? sprite->Image()->color.a : -1.0f; }

    // A catalog item of a class, with custom data and a bundle when given.
    static Platform::Backend::CatalogItem CatalogItem(const std::string& id, const std::string& itemClass,
                                                      std::optional<std::string> customData = std::nullopt,
                                                      std::optional<Platform::Backend::CatalogItemBundleInfo> bundle = std::nullopt) {
        Platform::Backend::CatalogItem item;
        item.ItemId = id;
        item.ItemClass = itemClass;
        // The same version that GetCatalog expects.
        item.CatalogVersion = "0.0.1";
        // The texts are derived from the id, so the id gem gives the name "name of gem" and a test
        // can work out what a label should say.
        item.DisplayName = "name of " + id;
        item.Description = "about " + id;
        item.CustomData = std::move(customData);
        item.Bundle = std::move(bundle);
        return item;
    }

    // Created with the fixture, so its path is ready in SetUp, and it lasts until after TearDown
    // has pointed the static sources elsewhere.
    TempDir data;
    std::shared_ptr<FakeRepositories> repositories = std::make_shared<FakeRepositories>();
};

}  // namespace Orvik::Testing
