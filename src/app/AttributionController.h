#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AttributionEvent.h"
#include "src/app/AttributionParameter.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik {

class AttributionSetting;
class StoreItemModel;

// Reports the player's funnel to the attribution service: agreements, the first asset download,
// login, tutorials, level milestones, battles per side and purchases. One live instance, reached
// through Instance(); each operation sends its events at once and returns nothing. Every event
// carries "game_user_id" while the login service has a session. Main thread only.
class AttributionController : public UniqueBehaviour<AttributionController> {
public:
    // Preference keys (integers, default 0).
    static constexpr const char* CompleteFirstAssetDLKey = "CompleteFirstAssetDL";
    static constexpr const char* BuyGemPackKey = "BuyGemPack";
    static constexpr const char* PlayGodKey = "PlayGod";
    static constexpr const char* PlayHumanKey = "PlayHuman";

    // Authored; null: the shipped "AttributionSetting".
    std::shared_ptr<const AttributionSetting> setting;

    void AgreeRegulation();
    void AgreeGameBalanceAdjustment();
    // Once per installation.
    void CompleteFirstAssetDL();
    // Once per controller.
    void Login();
    void CompleteHumanTutorial(bool isComplete);
    void CompleteGodTutorial(bool isComplete);
    void CompleteMemoryRepairTutorial();
    void CompleteLootBoxTutorial();
    void CompleteItemTutorial();
    // Levels 2, 5, 10, 20, 30, 50, 100 and 150 only.
    void CompleteLv(int lv);
    // Count this battle of the side, then send the count.
    void PlayGod();
    void PlayHuman();
    // A character item or a skin item; other items send nothing.
    void BuyItemInShop(const StoreItemModel& item);
    void GetCharacter(const std::string& itemId);
    void GetAvator(const std::string& itemId);
    void BuyLootBox(const std::string& itemId);
    void BuyLoginPack(const std::string& itemId);
    void BuyBattlePass(const std::string& itemId);
    // The revenue of the item's "RM" price in JPY (skipped with a warning when it has none), then
    // BuyGemPack.
    void BuyGemFromStore(const StoreItemModel& item, const std::string& transactionId);
    // The first purchase of the installation, then the event of the pack named by the id's last
    // dot-separated piece, when it is one of the packs.
    void BuyGemPack(const std::string& itemId);

protected:
    void Start() override;

private:
    const AttributionSetting& Setting();
    void EventLog(std::string_view kind, const std::vector<AttributionParameter>& parameters = {});
    void EventLogWithRevenue(double amount, const std::string& transactionId);
    Platform::Analytics::AttributionEvent CreateEvent(const std::string& token);
    void PlayedBattle(const char* counterKey, std::string_view kind, const char* parameter);

    bool isLogin = false;
};

}  // namespace Orvik
