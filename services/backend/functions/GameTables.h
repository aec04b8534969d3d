#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/TitleStore.h"
#include "src/data/CharacterExpTable.h"
#include "src/data/DateTime.h"
#include "src/data/EventSchedule.h"
#include "src/data/LoginBonusRaw.h"
#include "src/data/MasterLottery.h"
#include "src/data/MasterAchievement.h"
#include "src/data/PlayerExpTable.h"
#include "src/data/PlayerRole.h"
#include "src/data/ResetTime.h"
#include "src/data/ScenarioRewardTable.h"
#include "src/data/SkillStairsResetPrice.h"
#include "src/data/SkillStairsTable.h"

namespace Orvik::Services::Backend {
class ServerApi;
}

namespace Orvik::Services::Backend::Functions {

// The title's tables the functions follow, from title data (each parsed on first use) and the
// catalog. Title data the functions need but the client never reads has keys of its own here.
class GameTables {
public:
    // The catalog every grant and id check uses: the client's primary catalog.
    static constexpr const char* kCatalogVersion = "0.0.1";
    static constexpr const char* kCharacterRoleTableKey = "CharacterRoleTable";
    static constexpr const char* kSkillStairsTableKey = "SkillStairsTable";
    static constexpr const char* kSkillSharingRangeTableKey = "SkillSharingRangeTable";
    static constexpr const char* kScenarioRewardTableKey = "ScenarioRewardTable";
    static constexpr const char* kRankMatchQueuesKey = "RankMatchQueues";
    static constexpr const char* kCharacterSkinTableKey = "CharacterSkinTable";
    static constexpr const char* kTrialCharactersKey = "TrialCharacters";
    static constexpr const char* kDefaultCharactersKey = "DefaultCharacters";
    static constexpr const char* kLotteriesKey = "Lotteries";
    // The redeem crystals a held character or skin turns into, by rarity ("N" … "UR").
    static constexpr const char* kRedeemCrystalAmountsKey = "RedeemCrystalAmounts";
    // Characters have no rarity of their own; they count at the rarity the lottery shows them.
    static constexpr const char* kCharacterRarity = "SS";

    // One skin's character and whether every player may wear it.
    struct SkinRow {
        std::string CharacterId;
        bool IsDefault = false;
        std::string Rarity = "N";
        std::string SeriesId;  // empty: the skin belongs to no series
    };

    explicit GameTables(ServerApi& server) : server_(server) {}

    // The canonical lower-case text of a GUID, or nothing for text that is not one.
    static std::optional<std::string> CanonicalId(const std::string& text);

    std::optional<CatalogItemRecord> CatalogItem(const std::string& itemId);
    bool IsCatalogItemOfClass(const std::string& itemId, const std::string& itemClass);

    // Keyed by canonical character id.
    std::optional<SharedModels::PlayerRole> CharacterRole(const std::string& characterId);
    const SharedModel::SkillStairsTable* SkillStairs(const std::string& characterId);
    // The side a shareable skill may be equipped on; nothing for a skill that is not shareable.
    std::optional<SharedModels::PlayerRole> SkillSharingRange(const std::string& skillId);
    const SharedModel::ScenarioRewardTable* ScenarioReward(const std::string& scenarioId);
    bool IsRankMatchQueue(const std::string& queueName);
    // Keyed by canonical skin id; nothing for a skin the table does not list.
    std::optional<SkinRow> Skin(const std::string& skinId);
    // The canonical ids of a series' skins in table order; empty for no series.
    std::vector<std::string> SeriesSkins(const std::string& seriesId);
    // Nothing when the table lacks that rarity.
    std::optional<std::int32_t> RedeemCrystalAmount(const std::string& rarity);
    // The character is on a trial running at that time.
    bool OnTrial(const std::string& characterId, Orvik::DateTime now);
    // A side's default character, which every player may play (a new account owns none).
    bool IsDefaultCharacter(const std::string& characterId);

    std::optional<SharedModels::PlayerExpTable> PlayerExpTable();
    std::optional<SharedModels::CharacterExpTable> CharacterExpTable();
    std::optional<SharedModel::SkillStairsResetPrice> SkillStairsResetPrice();
    // Midnight UTC when title data names none.
    SharedModels::ResetTime ResetTime();
    std::vector<SharedModels::LoginBonusRaw> LoginBonuses();
    std::vector<SharedModels::LoginBonusReward> LoginBonusRewards();
    std::vector<SharedModels::EventSchedule> EventSchedules();
    std::vector<SharedModels::MasterAchievement> Achievements();
    std::optional<SharedModels::MasterLottery> Lottery(const std::string& lotteryId);

private:
    template <class T>
    std::optional<T> Parsed(const char* key, bool lenient = false);
    template <class T>
    std::vector<T> List(const char* key, bool lenient = false);

    ServerApi& server_;
    std::optional<std::map<std::string, SharedModels::PlayerRole>> roles_;
    std::optional<std::map<std::string, SharedModel::SkillStairsTable>> stairs_;
    std::optional<std::map<std::string, SharedModels::PlayerRole>> sharing_;
    std::optional<std::map<std::string, SharedModel::ScenarioRewardTable>> scenarios_;
    void LoadSkins();

    std::optional<std::map<std::string, SkinRow>> skins_;
    std::vector<std::string> skinOrder_;
    std::optional<std::map<std::string, std::int32_t>> crystalAmounts_;
};

}  // namespace Orvik::Services::Backend::Functions
