/*
 * Turns game events into attribution events and sends them straight away. The public operations
 * choose an event kind and parameters, EventLog looks up the token for that kind in the setting,
 * CreateEvent adds the player's id, and the attribution library tracks the result. Revenue takes
 * its own path because it also carries an amount and a transaction id. Once-per-installation flags
 * and battle counters live in the player preferences, while the login flag lives in the object.
 */
#include "src/app/AttributionController.h"

#include <array>
#include <cstdint>

#include "platform/analytics/Attribution.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "src/app/AttributionSetting.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/settings/AppSetting.h"

namespace Orvik {
namespace {

using Platform::Analytics::Attribution;
using Platform::Analytics::AttributionEvent;
using Platform::Core::PlayerPrefs;

// Each level here needs a matching "CompleteLv" kind in AttributionSetting::EventKinds, otherwise
// Token throws when a player reaches it.
constexpr std::array kMilestones{2, 5, 10, 20, 30, 50, 100, 150};
// Compared as text, so the leading zeros count. Each entry needs its "BuyGemPack" kind in
// AttributionSetting::EventKinds.
constexpr std::array<std::string_view, 13> kGemPacks{"0001", "0002", "0003", "0004", "0005", "0006", "0050",
                                                     "0101", "0102", "0103", "0104", "0105", "0106"};
constexpr const char* kRealMoney = "RM";
constexpr const char* kRevenueCurrency = "JPY";

Platform::Analytics::AttributionEnvironment EnvironmentOf(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Production ? Platform::Analytics::AttributionEnvironment::Production
                                                             : Platform::Analytics::AttributionEnvironment::Sandbox;
}

// Writes to disk at once instead of waiting for the preferences to be saved on a normal exit.
void SetPreference(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();  // once-only flags and counters must survive a crash as well
}

}  // namespace

void AttributionController::Start() {
    // A second instance must not start the attribution library again.
    if (duplicatedInstance) return;
    Attribution::Start({Setting().AppToken(), EnvironmentOf(AppSetting::AttributionEnvironment())});
}

const AttributionSetting& AttributionController::Setting() {
    // The controller holds on to the setting it first used; a later
    // AttributionSetting::SetInstance does not change it.
    if (!setting) setting = AttributionSetting::Instance();
    return *setting;
}

// Before login, or without a login service, the event is still sent, just without the player's id.
AttributionEvent AttributionController::CreateEvent(const std::string& token) {
    AttributionEvent event(token);
    if (auto* authentication = Authentication::Authentication::Instance()) {
        if (auto session = authentication->CurrentSession()) event.AddCallbackParameter("game_user_id", session->BackendId());
    }
    return event;
}

// The kind must be one of AttributionSetting::EventKinds; for another one Token throws
// std::out_of_range and nothing is sent.
void AttributionController::EventLog(std::string_view kind, const std::vector<AttributionParameter>& parameters) {
    auto event = CreateEvent(Setting().Token(kind));
    for (const auto& parameter : parameters) event.AddCallbackParameter(parameter.Key, parameter.Val);
    Attribution::TrackEvent(event);
}

void AttributionController::EventLogWithRevenue(double amount, const std::string& transactionId) {
    auto event = CreateEvent(Setting().Token("Revenue"));
    event.SetRevenue(amount, kRevenueCurrency);
    event.SetTransactionId(transactionId);
    Attribution::TrackEvent(event);
}

void AttributionController::AgreeRegulation() { EventLog("AgreeRegulation"); }

void AttributionController::AgreeGameBalanceAdjustment() { EventLog("AgreeGameBalanceAdjustment"); }

void AttributionController::CompleteFirstAssetDL() {
    if (PlayerPrefs::GetInt(CompleteFirstAssetDLKey, 0) != 0) return;
    EventLog("CompleteFirstAssetDL");
    // Set after sending, so an exception while sending leaves the flag clear and the next call
    // tries again.
    SetPreference(CompleteFirstAssetDLKey, 1);
}

void AttributionController::Login() {
    if (isLogin) return;
    EventLog("Login");
    isLogin = true;
}

void AttributionController::CompleteHumanTutorial(bool isComplete) {
    EventLog(isComplete ? "CompleteHumanTutorial" : "SkipHumanTutorial");
}

void AttributionController::CompleteGodTutorial(bool isComplete) {
    EventLog(isComplete ? "CompleteGodTutorial" : "SkipGodTutorial");
}

void AttributionController::CompleteMemoryRepairTutorial() { EventLog("CompleteMemoryRepairTutorial"); }

void AttributionController::CompleteLootBoxTutorial() { EventLog("CompleteLootBoxTutorial"); }

void AttributionController::CompleteItemTutorial() { EventLog("CompleteItemTutorial"); }

// Matches the exact level only: reaching 10 sends "CompleteLv10", 11 sends nothing, and a jump
// from 9 to 11 does not make up for 10.
void AttributionController::CompleteLv(int lv) {
    for (int milestone : kMilestones)
        if (lv == milestone) EventLog("CompleteLv" + std::to_string(lv));
}

void AttributionController::PlayedBattle(const char* counterKey, std::string_view kind, const char* parameter) {
    // Counted before sending, so the event carries the battles of that side including this one.
    int count = PlayerPrefs::GetInt(counterKey, 0);
    // A negative stored value restarts from 0, and a count at INT32_MAX stays there, since
    // incrementing it would be signed overflow. A stored 4 becomes 5, is saved, and goes out as 5.
    if (count < 0) count = 0;
    if (count < INT32_MAX) ++count;
    SetPreference(counterKey, count);
    EventLog(kind, {AttributionParameter(parameter, count)});
}

void AttributionController::PlayGod() { PlayedBattle(PlayGodKey, "PlayGod", "play_god"); }

void AttributionController::PlayHuman() { PlayedBattle(PlayHumanKey, "PlayHuman", "play_human"); }

void AttributionController::BuyItemInShop(const StoreItemModel& item) {
    // The character test comes first, so an item that answered yes to both would be reported as a
    // character only.
    if (item.IsCharacterItem()) {
        GetCharacter(item.ItemId());
    } else if (item.IsSkinItem()) {
        GetAvator(item.ItemId());
    }
}

void AttributionController::GetCharacter(const std::string& itemId) { EventLog("GetCharacter", {{"character_id", itemId}}); }

void AttributionController::GetAvator(const std::string& itemId) { EventLog("GetAvator", {{"avator_id", itemId}}); }

void AttributionController::BuyLootBox(const std::string& itemId) { EventLog("BuyLootBox", {{"lottery_id", itemId}}); }

void AttributionController::BuyLoginPack(const std::string& itemId) { EventLog("BuyLoginPack", {{"loginpack_id", itemId}}); }

void AttributionController::BuyBattlePass(const std::string& itemId) { EventLog("BuyBattlePass", {{"battlepass_id", itemId}}); }

void AttributionController::BuyGemFromStore(const StoreItemModel& item, const std::string& transactionId) {
    const auto& prices = item.VirtualCurrencyPrices();
    if (auto price = prices.find(kRealMoney); price != prices.end()) {
        // The price is used as whole yen without scaling: 480 is reported as 480.0.
        EventLogWithRevenue(static_cast<double>(price->second), transactionId);
    } else {
        // The purchase has completed; only its revenue cannot be reported.
        Platform::Core::Debug::LogWarning("[Attribution] The store item " + item.ItemId() +
                                          " has no real-money price; its revenue is not reported");
    }
    // Runs with or without a price, so the pack events do not depend on the revenue report.
    BuyGemPack(item.ItemId());
}

void AttributionController::BuyGemPack(const std::string& itemId) {
    if (PlayerPrefs::GetInt(BuyGemPackKey, 0) == 0) {
        // Saved before sending, so a crash in between cannot lead to a second "first purchase"
        // event.
        SetPreference(BuyGemPackKey, 1);
        EventLog("FirstBuyGemPack", {{"first_buy_item_id", itemId}});
    }
    auto dot = itemId.rfind('.');
    // An id such as "shop.gem.0003" gives "0003" and sends "BuyGemPack0003"; an id without a dot
    // is compared whole. The view points into itemId, which outlives it here.
    std::string_view pack = dot == std::string::npos ? std::string_view(itemId) : std::string_view(itemId).substr(dot + 1);
    for (auto known : kGemPacks)
        if (pack == known) EventLog("BuyGemPack" + std::string(pack));
}

}  // namespace Orvik
