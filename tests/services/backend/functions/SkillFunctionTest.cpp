#include <gtest/gtest.h>

#include "src/data/CharacterStatus.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/SkillSlotStatus.h"
#include "src/data/SkillStairsStatus.h"
#include "src/data/SkillStairsTable.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

// The shipped stairs of a killer: steps 0 and 1 offer two skills each (the second of each pair is
// shareable), step 2 one; step 0 skills cost 1, 2, 3 points per level, step 1 skills 2, 3.
class SkillFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("climber");
        for (const auto& table :
             Json::Parse<std::vector<SharedModel::SkillStairsTable>>(TitleData("SkillStairsTable"))) {
            for (const auto& skill : table.Skills) skills[table.CharacterId].push_back(skill.Id);
        }
    }

    void GivePoints(const char* character, int points, const TestPlayer* who = nullptr) {
        SetReadOnly(
            who ? *who : player, "CharacterStatus",
            json{{character, {{"CharacterId", character}, {"Level", 3}, {"Exp", 250}, {"SkillPoint", points}}}}.dump());
    }
    int Points(const char* character, const TestPlayer* who = nullptr) {
        return ReadOnlyRecord<std::map<std::string, SharedModels::CharacterStatus>>(who ? *who : player,
                                                                                    "CharacterStatus")
            .at(character)
            .SkillPoint;
    }
    FunctionAnswer Growth(const char* character, const std::string& skill, int level, const TestPlayer* who = nullptr) {
        return Run(who ? *who : player, "GrowthSkillStairs",
                   json{{"CharacterId", character}, {"SkillId", skill}, {"Level", level}});
    }
    FunctionAnswer Equip(const char* character, const std::vector<std::string>& ids) {
        return Run(player, "EquipSkills", json{{"CharacterId", character}, {"SkillIds", ids}});
    }
    std::vector<SharedModel::SkillStatus> Steps(const char* character) {
        for (const auto& stairs :
             ReadOnlyRecord<std::vector<SharedModel::SkillStairsStatus>>(player, "SkillStairsStatus")) {
            if (stairs.CharacterId == character) return stairs.Steps;
        }
        return {};
    }
    std::vector<std::string> Slot(const char* character) {
        for (const auto& slot : ReadOnlyRecord<std::vector<SharedModel::SkillSlotStatus>>(player, "SkillSlotStatus")) {
            if (slot.CharacterId == character) return slot.SkillIds;
        }
        return {};
    }

    TestPlayer player;
    std::map<std::string, std::vector<std::string>> skills;
};

TEST_F(SkillFunctionTest, StepsAreClimbedInOrderAndPaidWithSkillPoints) {
    const auto& s = skills[Seed::Onibi];
    EXPECT_EQ(Growth(Seed::Onibi, s[0], 1).errorDetail, "INSUFFICIENT_SKILL_POINT");
    GivePoints(Seed::Onibi, 10);

    EXPECT_EQ(Growth(Seed::Onibi, s[2], 1).errorDetail, "STEP_LOCKED");
    ASSERT_EQ(Growth(Seed::Onibi, s[0], 1).status, "ok");
    EXPECT_EQ(Growth(Seed::Onibi, s[1], 1).errorDetail, "STEP_ALREADY_LEARNED");
    EXPECT_EQ(Growth(Seed::Onibi, s[2], 1).errorDetail, "STEP_LOCKED");  // step 0 not at its highest level yet
    auto jump = Growth(Seed::Onibi, s[0], 3);                            // two levels at once: 2 + 3 points
    ASSERT_EQ(jump.status, "ok");
    EXPECT_EQ(jump.Parse<SharedModel::SkillStairsStatus>().Steps[0].Level, 3);
    EXPECT_EQ(Points(Seed::Onibi), 4);
    EXPECT_EQ(Growth(Seed::Onibi, s[0], 3).errorDetail, "INVALID_LEVEL");
    EXPECT_EQ(Growth(Seed::Onibi, s[0], 4).errorDetail, "INVALID_LEVEL");
    ASSERT_EQ(Growth(Seed::Onibi, s[2], 1).status, "ok");
    EXPECT_EQ(Growth(Seed::Onibi, s[2], 2).errorDetail, "INSUFFICIENT_SKILL_POINT");
    EXPECT_EQ(Points(Seed::Onibi), 2);
    auto steps = Steps(Seed::Onibi);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].SkillId, s[2]);
    EXPECT_EQ(Growth(Seed::Onibi, skills[Seed::Aoi][0], 1).errorDetail, "SKILL_NOT_FOUND");
    EXPECT_EQ(Growth(Seed::SmokeCharm, s[0], 1).errorDetail, "CHARACTER_NOT_FOUND");
}

TEST_F(SkillFunctionTest, EquippingTakesShareableSkillsThePlayerHasLearned) {
    const auto& s = skills[Seed::Onibi];
    GivePoints(Seed::Onibi, 20);
    ASSERT_EQ(Growth(Seed::Onibi, s[1], 3).status, "ok");  // shareable, step 0
    ASSERT_EQ(Growth(Seed::Onibi, s[2], 1).status, "ok");  // not shareable, step 1

    EXPECT_EQ(Equip(Seed::Onibi, {s[2], "", "", ""}).errorDetail, "SKILL_NOT_AVAILABLE");
    EXPECT_EQ(Equip(Seed::Onibi, {s[3], "", "", ""}).errorDetail, "SKILL_NOT_AVAILABLE");  // not learned
    EXPECT_EQ(Equip(Seed::Onibi, {s[1], "", s[1], ""}).errorDetail, "DUPLICATE_SKILL");
    EXPECT_EQ(Equip(Seed::Onibi, {s[1]}).errorDetail, "INVALID_SLOT_COUNT");
    ASSERT_EQ(Equip(Seed::Onibi, {"", s[1], "", ""}).status, "ok");
    EXPECT_EQ(Slot(Seed::Onibi), (std::vector<std::string>{"", s[1], "", ""}));

    // Another killer may carry it only while the player owns the character that learned it.
    EXPECT_EQ(Equip(Seed::Kagekiri, {s[1], "", "", ""}).errorDetail, "SKILL_NOT_AVAILABLE");
    Grant(player, Seed::Onibi);
    EXPECT_EQ(Equip(Seed::Kagekiri, {s[1], "", "", ""}).status, "ok");
    EXPECT_EQ(Equip(Seed::Aoi, {s[1], "", "", ""}).errorDetail, "SKILL_NOT_AVAILABLE");  // the other side
}

TEST_F(SkillFunctionTest, AResetIsPaidRefundsThePointsAndEmptiesTheSlots) {
    const auto& s = skills[Seed::Onibi];
    EXPECT_EQ(Run(player, "ResetSkillStairs", json{{"CharacterId", Seed::Onibi}}).errorDetail, "NOTHING_TO_RESET");
    GivePoints(Seed::Onibi, 9);
    ASSERT_EQ(Growth(Seed::Onibi, s[1], 3).status, "ok");  // 6 points
    ASSERT_EQ(Growth(Seed::Onibi, s[3], 1).status, "ok");  // 2 points
    ASSERT_EQ(Equip(Seed::Onibi, {s[1], s[3], "", ""}).status, "ok");
    auto before = Balances(player);

    auto answer = Run(player, "ResetSkillStairs", json{{"CharacterId", Seed::Onibi}});
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail;
    EXPECT_EQ(answer.Parse<SharedModels::CharacterStatus>().SkillPoint, 9);
    EXPECT_EQ(Points(Seed::Onibi), 9);
    EXPECT_TRUE(Steps(Seed::Onibi).empty());
    EXPECT_EQ(Slot(Seed::Onibi), (std::vector<std::string>{"", "", "", ""}));
    auto after = Balances(player);
    EXPECT_EQ(after["TS"], before["TS"] - 50);
    EXPECT_EQ(after["FS"], before["FS"] - 50);  // free stones are spent first
    auto consumed = ReadOnlyRecord<std::vector<SharedModels::ConsumedHistory>>(player, "ConsumedHistories");
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].ConsumedSource, "ResetSkillStairs");
    EXPECT_EQ(consumed[0].Consumed.VirtualCurrencies.at("TS"), 50);
}

TEST_F(SkillFunctionTest, AResetThePlayerCannotPayChangesNothing) {
    GivePoints(Seed::Onibi, 9);
    ASSERT_EQ(Growth(Seed::Onibi, skills[Seed::Onibi][0], 1).status, "ok");
    SetTitleData("SkillStairsResetPrice", R"({"CurrencyType":"TS","Price":301})");
    EXPECT_EQ(Run(player, "ResetSkillStairs", json{{"CharacterId", Seed::Onibi}}).errorDetail, "INSUFFICIENT_FUNDS");
    EXPECT_EQ(Steps(Seed::Onibi).size(), 1u);
    EXPECT_EQ(Points(Seed::Onibi), 8);
    EXPECT_EQ(Balances(player)["TS"], 300);
    EXPECT_EQ(ReadOnly(player, "ConsumedHistories"), "{}");
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
