/*
 * Checks how reward and spending words become display text. A word is first looked up in the table
 * of its direction, granted or consumed, which gives a string key, and that key is then looked up
 * in the string table. The two lookups fail differently: a word without a key gives "[Unknown
 * Reason]", a key without text gives the string table's undefined text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/shop/ReasonStringTable.h"
#include "src/strings/StringTable.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Shop {
namespace {

// The application's one reason table over the shipped string table.
class ReasonStringTableTest : public Home::Testing::LobbyHomeFixture {};

TEST_F(ReasonStringTableTest, EachDirectionReadsItsOwnTableExactly) {
    ASSERT_TRUE(Boot());
    auto reasons = AppContainer().Resolve<ReasonStringTable>();
    EXPECT_EQ(reasons, AppContainer().Resolve<ReasonStringTable>()) << "one for the application";
    auto strings = AppContainer().Resolve<StringTable>();
    using K = StringTableKey;
    struct Case {
        const char* word;
        bool granted;
        std::optional<K> key;  // none: "[Unknown Reason]"
    };
    // Direction matters as much as the word: DrawLottery and PurchaseItem have a key on both
    // sides, but not the same one, while FinishBattle is known here as granted only and
    // StartBattle as consumed only. The match is exact, so a lower-case first letter or a trailing
    // space makes a word unknown.
    const Case cases[] = {
        {"AchievementReward", true, K::GrantedSource_AchievementReward}, {"FinishBattle", true, K::GrantedSource_FinishBattle},
        {"BattlePassReward", true, K::GrantedSource_BattlePassReward},   {"LoginBonus", true, K::GrantedSource_LoginBonus},
        {"DrawLottery", true, K::GrantedSource_DrawLottery},             {"ReadScenario", true, K::GrantedSource_ReadScenario},
        {"PurchaseItem", true, K::GrantedSource_PurchaseItem},           {"PresentBox", true, K::GrantedSource_PresentBox},
        {"StartBattle", false, K::ConsumedSource_StartBattle},           {"DrawLottery", false, K::ConsumedSource_DrawLottery},
        {"LoginPack", false, K::ConsumedSource_LoginPack},               {"PurchaseBattlePassLevel", false, K::ConsumedSource_PurchaseBattlePassLevel},
        {"PurchaseItem", false, K::ConsumedSource_PurchaseItem},         {"ResetSkillStairs", false, K::ConsumedSource_ResetSkillStairs},
        {"FinishBattle", false, std::nullopt},                            {"StartBattle", true, std::nullopt},
        {"drawLottery", true, std::nullopt},                              {"PresentBox ", true, std::nullopt},
        {"", true, std::nullopt},                                         {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.granted ? " granted" : " consumed"));
        const auto text = c.granted ? reasons->GrantedReason(c.word) : reasons->ConsumedReason(c.word);
        EXPECT_EQ(text, c.key ? strings->GetLocalized(*c.key) : std::string("[Unknown Reason]"));
        // Without this check a string table lacking the key would still pass, because both sides
        // of the comparison above would be the same undefined text.
        if (c.key) EXPECT_NE(text, std::string(StringTable::UndefinedText));
    }
}

TEST(ReasonStringTableKeys, AKnownWordWithoutTextIsUndefinedNotUnknown) {
    // An empty string table separates the two failures: a known word gets past the key lookup and
    // fails at the text, while PresentBox as a consumed word already fails at the key.
    ReasonStringTable reasons(std::make_shared<StringTable>());
    EXPECT_EQ(reasons.GrantedReason("PresentBox"), "【UNDEFINED】");
    EXPECT_EQ(reasons.ConsumedReason("LoginPack"), "【UNDEFINED】");
    EXPECT_EQ(reasons.ConsumedReason("PresentBox"), "[Unknown Reason]");
}

}  // namespace
}  // namespace Orvik::Shop
