/*
 * Drives the attribution controller through its calls and reads what it sent back from the events
 * file, one JSON object per line. The fixture translates each line's token to its kind through the
 * setting, and a running mark of the lines already read lets a test see only the new ones. Restart
 * swaps the controller and reloads the preferences, which parts what is stored from what lives in
 * the object. The last test needs no engine: it builds settings from JSON and checks which are
 * refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/Attribution.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "src/app/AttributionController.h"
#include "src/app/AttributionSetting.h"
#include "src/models/StoreItemModel.h"
#include "src/settings/SettingsAssetException.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

using nlohmann::json;
using Platform::Core::PlayerPrefs;

// One sent event as the funnel reads it: its kind (by the shipped tokens) and parameters.
struct Sent {
    std::string kind;
    std::map<std::string, std::string> parameters;
    // The whole line is kept for the fields that lie outside callback_params, such as revenue,
    // currency and transaction_id.
    json line;
};

class AttributionControllerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
        log = std::make_unique<Platform::Core::LogCapture>();
        // Restart ends by reading the events, and that needs the setting to turn tokens into
        // kinds, so the setting is fetched before it.
        setting = AttributionSetting::Instance();
        Restart();
    }
    void TearDown() override {
        // The engine goes first, while the log capture still stands, so what is logged on the way
        // down does not reach a capture that is already gone.
        engine.reset();
        Platform::Analytics::Attribution::Reset();
        log.reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }

    // A new controller, as after the application starts again: the stored preferences read anew.
    void Restart() {
        // The call from SetUp finds no controller and goes straight to making one. Later calls
        // destroy the old one and run a frame so that it is gone before the preferences are
        // reloaded and its successor is made. Any copy of the old pointer is dangling afterwards,
        // so tests go through the member.
        if (controller) {
            Platform::Core::Object::Destroy(controller->gameObject());
            RunFrames(1);
            PlayerPrefs::Reload();
        }
        controller = Platform::Core::GameObject::Create("AttributionController")->AddComponent<AttributionController>();
        RunFrames(1);
        // Events sent up to here count as read, so New starts with what the new controller sends
        // after its first frame.
        seen = Events().size();
    }

    std::vector<Sent> Events() const {
        std::map<std::string, std::string> kinds;
        // The setting maps kinds to tokens, so the map is turned round here. That works only while
        // the tokens differ: two kinds with one token would leave just the later kind.
        for (auto kind : AttributionSetting::EventKinds) kinds[setting->Token(kind)] = std::string(kind);
        std::vector<Sent> out;
        std::ifstream in(Platform::Analytics::Attribution::EventsFilePath());
        // The file is read from its start on each call, and a file that does not exist yet gives
        // an empty list. A token that no kind owns makes kinds.at throw, which fails the test
        // instead of passing the event over.
        for (std::string text; std::getline(in, text);) {
            auto line = json::parse(text);
            out.push_back({kinds.at(line["event_token"]), line["callback_params"].get<std::map<std::string, std::string>>(), line});
        }
        return out;
    }
    // The events sent since the last call (or the last restart).
    std::vector<Sent> New() {
        auto all = Events();
        // The mark is an offset into the whole list: with seen at 2 and three lines in the file,
        // only the third is returned. This relies on the file growing and never being cut between
        // two calls.
        std::vector<Sent> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    std::vector<std::string> NewKinds() {
        std::vector<std::string> kinds;
        for (const auto& event : New()) kinds.push_back(event.kind);
        return kinds;
    }

    // Builds the smallest item the controller can judge: the id stands in both the store and the
    // catalog entry, the class decides the shop event, and the prices, keyed by currency, decide
    // the revenue. Left out, the prices are empty.
    static StoreItemModel Item(const std::string& id, const std::string& itemClass, Platform::Backend::CurrencyAmounts prices = {}) {
        Platform::Backend::StoreItem store{id, std::move(prices), std::nullopt};
        Platform::Backend::CatalogItem catalog;
        catalog.ItemId = id;
        catalog.ItemClass = itemClass;
        return StoreItemModel(store, catalog, nullptr, std::nullopt, std::nullopt, std::nullopt);
    }

    std::unique_ptr<Platform::Core::LogCapture> log;
    std::shared_ptr<const AttributionSetting> setting;
    AttributionController* controller = nullptr;
    std::size_t seen = 0;
};

TEST_F(AttributionControllerTest, EachOperationSendsItsEventWithItsParameters) {
    using Params = std::map<std::string, std::string>;
    struct Case {
        const char* kind;
        std::function<void(AttributionController&)> call;
        Params parameters;
    };
    // The tutorials with a flag send a Complete event for true and a Skip event for false. The
    // last two rows reach GetCharacter and GetAvator by way of the shop, where the item class
    // picks the event and the item id becomes its parameter.
    std::vector<Case> cases{
        {"AgreeRegulation", [](auto& c) { c.AgreeRegulation(); }, {}},
        {"AgreeGameBalanceAdjustment", [](auto& c) { c.AgreeGameBalanceAdjustment(); }, {}},
        {"CompleteHumanTutorial", [](auto& c) { c.CompleteHumanTutorial(true); }, {}},
        {"SkipHumanTutorial", [](auto& c) { c.CompleteHumanTutorial(false); }, {}},
        {"CompleteGodTutorial", [](auto& c) { c.CompleteGodTutorial(true); }, {}},
        {"SkipGodTutorial", [](auto& c) { c.CompleteGodTutorial(false); }, {}},
        {"CompleteMemoryRepairTutorial", [](auto& c) { c.CompleteMemoryRepairTutorial(); }, {}},
        {"CompleteLootBoxTutorial", [](auto& c) { c.CompleteLootBoxTutorial(); }, {}},
        {"CompleteItemTutorial", [](auto& c) { c.CompleteItemTutorial(); }, {}},
        {"GetCharacter", [](auto& c) { c.GetCharacter("chara.01"); }, {{"character_id", "chara.01"}}},
        {"GetAvator", [](auto& c) { c.GetAvator("skin.01"); }, {{"avator_id", "skin.01"}}},
        {"BuyLootBox", [](auto& c) { c.BuyLootBox("lottery.01"); }, {{"lottery_id", "lottery.01"}}},
        {"BuyLoginPack", [](auto& c) { c.BuyLoginPack("pack.01"); }, {{"loginpack_id", "pack.01"}}},
        {"BuyBattlePass", [](auto& c) { c.BuyBattlePass("pass.01"); }, {{"battlepass_id", "pass.01"}}},
        {"GetCharacter", [](auto& c) { c.BuyItemInShop(Item("chara.02", "Character")); }, {{"character_id", "chara.02"}}},
        {"GetAvator", [](auto& c) { c.BuyItemInShop(Item("skin.02", "Skin")); }, {{"avator_id", "skin.02"}}},
    };
    for (const auto& c : cases) {
        c.call(*controller);
        // All rows share one controller; taking the new events after each call keeps a row from
        // seeing those of the row before.
        auto sent = New();
        ASSERT_EQ(sent.size(), 1u) << c.kind;
        EXPECT_EQ(sent[0].kind, c.kind);
        EXPECT_EQ(sent[0].parameters, c.parameters) << c.kind << ": no session, so no game_user_id";
    }
    controller->BuyItemInShop(Item("icon.01", "Icon"));
    EXPECT_TRUE(New().empty()) << "an item that is neither a character nor a skin sends nothing";
}

TEST_F(AttributionControllerTest, OnlyMilestoneLevelsSendTheirOwnEvent) {
    // The range starts below the first milestone and ends one past the last, so 152 calls must
    // give just eight events. Levels next to a milestone, such as 149 and 151, send nothing.
    for (int lv = 0; lv <= 151; ++lv) controller->CompleteLv(lv);
    EXPECT_EQ(NewKinds(), (std::vector<std::string>{"CompleteLv2", "CompleteLv5", "CompleteLv10", "CompleteLv20", "CompleteLv30",
                                                    "CompleteLv50", "CompleteLv100", "CompleteLv150"}));
}

TEST_F(AttributionControllerTest, TheFirstDownloadIsSentOncePerInstallAndLoginOncePerController) {
    controller->CompleteFirstAssetDL();
    controller->CompleteFirstAssetDL();
    controller->Login();
    controller->Login();
    EXPECT_EQ(NewKinds(), (std::vector<std::string>{"CompleteFirstAssetDL", "Login"}));

    Restart();
    controller->CompleteFirstAssetDL();
    controller->Login();
    EXPECT_EQ(NewKinds(), std::vector<std::string>{"Login"}) << "the download flag outlives the run, the login flag does not";

    // With its key deleted, the same controller sends the download event again, so the stored
    // preference is looked up on each call and not remembered by the object.
    PlayerPrefs::DeleteKey(AttributionController::CompleteFirstAssetDLKey);
    controller->CompleteFirstAssetDL();
    EXPECT_EQ(NewKinds(), std::vector<std::string>{"CompleteFirstAssetDL"});
}

// Each battle of a side counts before its event is sent, so the event carries the battles of that
// side so far, this one included, across runs.
TEST_F(AttributionControllerTest, BattlesOfEachSideAreCountedAndTheCountIsSent) {
    controller->PlayGod();
    controller->PlayGod();
    controller->PlayHuman();
    Restart();
    controller->PlayGod();
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
    // The whole file is read here, because Restart has moved the mark past the first three events.
    // The god count goes 1, 2 and, after the restart, 3, while the human count stays at 1.
    for (const auto& event : Events()) sent.emplace_back(event.kind, event.parameters);
    EXPECT_EQ(sent, (decltype(sent){{"PlayGod", {{"play_god", "1"}}},
                                    {"PlayGod", {{"play_god", "2"}}},
                                    {"PlayHuman", {{"play_human", "1"}}},
                                    {"PlayGod", {{"play_god", "3"}}}}));
    EXPECT_EQ(PlayerPrefs::GetInt(AttributionController::PlayHumanKey), 1);
}

TEST_F(AttributionControllerTest, APremiumPurchaseSendsItsRevenueTheFirstPurchaseAndItsPack) {
    // One purchase sends three events in a fixed order. The RM price of 480 becomes the revenue,
    // the PS price plays no part, and the pack event is named after the last piece of the id:
    // gem.rm.0050 gives 0050 and so BuyGemPack0050.
    controller->BuyGemFromStore(Item("gem.rm.0050", "rm_stone", {{"RM", 480}, {"PS", 0}}), "GPA.0001");
    auto sent = New();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].kind, "Revenue");
    EXPECT_EQ(sent[0].line["revenue"], 480.0);
    EXPECT_EQ(sent[0].line["currency"], "JPY");
    EXPECT_EQ(sent[0].line["transaction_id"], "GPA.0001");
    EXPECT_EQ(sent[1].kind, "FirstBuyGemPack");
    EXPECT_EQ(sent[1].parameters, (std::map<std::string, std::string>{{"first_buy_item_id", "gem.rm.0050"}}));
    EXPECT_EQ(sent[2].kind, "BuyGemPack0050");

    controller->BuyGemFromStore(Item("gem.0101", "rm_stone", {{"RM", 120}}), "GPA.0002");
    EXPECT_EQ(NewKinds(), (std::vector<std::string>{"Revenue", "BuyGemPack0101"})) << "the first purchase is sent once";
    // Called directly, BuyGemPack deals with the pack event alone, without revenue or first
    // purchase. In gem.0050.extra the last piece is extra, so the 0050 in the middle does not
    // count.
    controller->BuyGemPack("gem.9999");
    controller->BuyGemPack("gem.0050.extra");
    EXPECT_TRUE(New().empty()) << "a last piece outside the packs sends no pack event";
    controller->BuyGemPack("0006");
    EXPECT_EQ(NewKinds(), std::vector<std::string>{"BuyGemPack0006"}) << "an id without a dot is its own last piece";
}

TEST_F(AttributionControllerTest, AnItemWithoutARealMoneyPriceSkipsOnlyItsRevenue) {
    // The item has a PS price but none in RM, so there is no amount to report. The purchase still
    // counts as the first one and still sends its pack event.
    controller->BuyGemFromStore(Item("gem.0002", "rm_stone", {{"PS", 100}}), "GPA.0003");
    EXPECT_EQ(NewKinds(), (std::vector<std::string>{"FirstBuyGemPack", "BuyGemPack0002"}));
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Warning, "gem.0002 has no real-money price"));
}

TEST(AttributionSettingTest, AnAssetMustGiveEveryKindATokenOfTheServicesForm) {
    json asset = {{"appToken", "abcdef012345"}, {"events", json::object()}};
    // Every kind gets the same token here and the asset is accepted, so loading checks the form of
    // a token but not that tokens differ.
    for (auto kind : AttributionSetting::EventKinds) asset["events"][std::string(kind)] = "abc123";
    EXPECT_EQ(AttributionSetting::FromJson(asset.dump(), "Test")->Token("Login"), "abc123");
    // Asking for an unknown kind throws and does not give an empty token.
    EXPECT_THROW(AttributionSetting::FromJson(asset.dump(), "Test")->Token("Logout"), std::out_of_range);

    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
    };
    // Each case breaks one thing in an asset that is otherwise accepted. The value abc123 passes
    // as an event token but is refused as the app token, so the two forms are checked apart.
    std::vector<Case> cases{
        {"a kind left out", [](json& a) { a["events"].erase("BuyGemPack0106"); }},
        {"a token too short", [](json& a) { a["events"]["Login"] = "abc12"; }},
        {"a token with capitals", [](json& a) { a["events"]["Login"] = "ABC123"; }},
        {"an app token of event length", [](json& a) { a["appToken"] = "abc123"; }},
        {"no app token", [](json& a) { a.erase("appToken"); }},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy; otherwise the damage would add up and a later case could
        // throw for an earlier reason.
        json spoilt = asset;
        c.spoil(spoilt);
        EXPECT_THROW(AttributionSetting::FromJson(spoilt.dump(), "Test"), SettingsAssetException) << c.name;
    }
}

}  // namespace
}  // namespace Orvik
