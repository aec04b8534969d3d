/*
 * Checks the functions through which a player changes their own data: display name, public
 * profile, character settings, scenario reading and achievements. Most tests run a function as the
 * player, then read back the stored record or the balance, so both the answer and its lasting
 * effect are covered. Two helpers are also tested directly: PlayerText, which counts characters,
 * and AchievementEvaluator::NextReset, which a table of cases drives with fixed times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/AchievementEvaluator.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/backend/PlayerText.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/ScenarioRewardTable.h"
#include "src/data/ScenarioStatus.h"
#include "src/data/UserAchievement.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

class PlayerFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        player = NewPlayer("player");
    }

    // Takes the player as an argument because uniqueness needs two of them competing for one name.
    FunctionAnswer Rename(const TestPlayer& who, const std::string& name) {
        return Run(who, "UpdateUserTitleDisplayName", json{{"DisplayName", name}});
    }
    FunctionAnswer Profile(const std::string& icon, const std::string& frame, const std::string& message) {
        return Run(player, "UpdateProfile",
                   json{{"Icon", icon}, {"Frame", frame}, {"Title", ""}, {"Message", message}});
    }
    // Reads the name through the client call, not from the rename's answer, so it shows what was
    // really stored. It yields an empty string when the reply has no DisplayName.
    std::string DisplayName(const TestPlayer& who) {
        auto info = Call("GetAccountInfo", json::object(), "X-SessionTicket", who.sessionTicket);
        return info["Data"]["AccountInfo"]["TitleInfo"].value("DisplayName", "");
    }

    TestPlayer player;
};

TEST_F(PlayerFunctionTest, DisplayNamesAreCheckedAndUnique) {
    EXPECT_EQ(Rename(player, "Aoi").status, "ok");
    EXPECT_EQ(DisplayName(player), "Aoi");
    auto other = NewPlayer("other");
    EXPECT_EQ(Rename(other, "Aoi").errorDetail, "NAME_NOT_AVAILABLE");
    EXPECT_EQ(Rename(other, "あおい").status, "ok");  // three characters, nine bytes
    // Two letters are too few, while the three above pass; 21 letters are too many. The others
    // hold a line break, nothing but spaces, a zero-width space, a right-to-left override and a
    // trailing space. These would let a name look empty or look like another player's.
    for (const char* bad : {"ab", "abcdefghijklmnopqrstu", "two\nlines", "   ", "A\u200Boi", "\u202EioA", "Aoi "}) {
        EXPECT_EQ(Rename(player, bad).errorDetail, "INVALID_DISPLAY_NAME") << bad;
    }
    // U+FF21 is another code point than "A", yet the name is refused as taken, so names are
    // compared in a folded form and not byte by byte.
    EXPECT_EQ(Rename(other, "\uFF21oi").errorDetail, "NAME_NOT_AVAILABLE") << "full-width A";
    // None of the refused renames may have touched the name that was set first.
    EXPECT_EQ(DisplayName(player), "Aoi");
}

TEST_F(PlayerFunctionTest, PlayerTextCountsCharactersOfValidUtf8Only) {
    EXPECT_EQ(PlayerText::Length("abc"), 3u);
    // Four characters of three bytes each and one of a single byte: 13 bytes, but a length of 5.
    EXPECT_EQ(PlayerText::Length("名前ですA"), 5u);
    EXPECT_EQ(PlayerText::Length("\xF0\x9F\x98\x80"), 1u);
    // In order: a three-byte sequence cut short, an overlong encoding of "/", an encoded
    // surrogate, and a byte that UTF-8 never uses. Length answers with an empty optional for
    // these, so a caller has to test the result before using it as a number.
    for (const char* malformed : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(PlayerText::Length(malformed)) << malformed;
    }
}

TEST_F(PlayerFunctionTest, TheProfileTakesOnlyHeldDecorations) {
    auto answer = Profile("", "", "Hello\nthere");
    ASSERT_EQ(answer.status, "ok");
    auto profile = ReadOnlyRecord<SharedModels::PlayerPublicProfile>(player, "PublicProfile");
    // The update also fills in values that the caller did not send, here the level and the rate of
    // a player who has not played yet.
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.KillerRankRate, 200);
    EXPECT_EQ(profile.Message, "Hello\nthere");

    // These three refusals come before the grants below, while the player holds neither
    // decoration.
    EXPECT_EQ(Profile(Seed::LanternIcon, "", "").errorDetail, "ITEM_NOT_OWNED");
    EXPECT_EQ(Profile(Seed::GoldenFrame, "", "").errorDetail, "ITEM_NOT_OWNED");  // a frame is no icon
    // One character over the limit: 101 are refused.
    EXPECT_EQ(Profile("", "", std::string(101, 'x')).errorDetail, "INVALID_MESSAGE");
    Grant(player, Seed::LanternIcon);
    Grant(player, Seed::GoldenFrame);
    ASSERT_EQ(Profile(Seed::LanternIcon, Seed::GoldenFrame, "").status, "ok");
    profile = ReadOnlyRecord<SharedModels::PlayerPublicProfile>(player, "PublicProfile");
    EXPECT_EQ(profile.Icon, Seed::LanternIcon);
    // The earlier message is gone, because an update replaces the message even with an empty one
    // and does not keep the old text.
    EXPECT_EQ(profile.Message, "");

    // Other players read the profile.
    auto other = NewPlayer("other");
    auto seen = Call("GetUserReadOnlyData", json{{"PlayFabId", player.id}, {"Keys", {"PublicProfile"}}},
                     "X-SessionTicket", other.sessionTicket);
    EXPECT_TRUE(seen["Data"]["Data"].contains("PublicProfile")) << seen.dump();
}

TEST_F(PlayerFunctionTest, CharacterSettingsAreStoredWithCanonicalIds) {
    std::string upper = Seed::Aoi;
    // The cast to unsigned char is needed because std::toupper has undefined behaviour for
    // negative values, which a plain char can hold.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The first entry carries its character id in upper case. The second has null for SkillIds and
    // no IsSelected, which is accepted and stored as false.
    json settings = json::array(
        {{{"CharacterId", upper}, {"SkinId", Seed::AoiSkin}, {"SkillIds", json::array()}, {"IsSelected", true}},
         {{"CharacterId", Seed::Onibi}, {"SkinId", Seed::OnibiSkin}, {"SkillIds", nullptr}}});
    auto data = Script(player, "SetUserSetting", settings);
    ASSERT_FALSE(data.contains("Error")) << data.dump();
    auto stored = json::parse(ReadOnly(player, "CharacterSetting"));
    // The script returns the settings as stored, with the ids already in canonical form, so a
    // client can use the result without reading the record again.
    EXPECT_EQ(data["FunctionResult"], stored);
    EXPECT_EQ(stored[0]["CharacterId"], Seed::Aoi);
    EXPECT_EQ(stored[1]["IsSelected"], false);

    auto other = NewPlayer("other");
    // The request names player.id but carries the other player's ticket, so it succeeds only if
    // the record was stored as readable by others.
    auto seen = Call("GetUserReadOnlyData", json{{"PlayFabId", player.id}, {"Keys", {"CharacterSetting"}}},
                     "X-SessionTicket", other.sessionTicket);
    EXPECT_TRUE(seen["Data"]["Data"].contains("CharacterSetting"));
}

TEST_F(PlayerFunctionTest, ABrokenSettingsListFailsTheScriptAndStoresNothing) {
    json valid = {
        {"CharacterId", Seed::Aoi}, {"SkinId", Seed::AoiSkin}, {"SkillIds", json::array()}, {"IsSelected", true}};
    // Copies the valid setting and replaces one member, so each list built with it has a single
    // reason to be refused.
    auto with = [&](const char* member, json value) {
        auto setting = valid;
        setting[member] = std::move(value);
        return setting;
    };
    // In order: the same character twice, a skin id as the character, a character id as the skin,
    // an unknown skill, five skill slots, and a bare object where a list is expected.
    for (const auto& list :
         {json::array({valid, valid}), json::array({with("CharacterId", Seed::AoiSkin)}),
          json::array({with("SkinId", Seed::Aoi)}), json::array({with("SkillIds", {"no-such-skill"})}),
          json::array({with("SkillIds", {"", "", "", "", ""})}), json(valid)}) {
        auto data = Script(player, "SetUserSetting", list);
        EXPECT_EQ(data["Error"]["Error"], "InvalidCharacterSetting") << list.dump();
    }
    // The valid entry in the first list is not stored either: a list is taken whole or not at all.
    EXPECT_EQ(ReadOnly(player, "CharacterSetting"), "{}");
}

TEST_F(PlayerFunctionTest, AScenarioGrantsItsRewardOnceAtItsLevel) {
    auto table = Json::Parse<std::vector<SharedModel::ScenarioRewardTable>>(TitleData("ScenarioRewardTable"));
    // Finds a scenario by its properties, so the test does not depend on particular ids in the
    // title data. The result refers into table, which must stay unchanged while first and second
    // are in use. When nothing matches, the failure is recorded and the front entry is returned
    // instead of dereferencing end(), which requires a table that is not empty.
    auto pick = [&](auto&& wanted) -> const SharedModel::ScenarioRewardTable& {
        auto it = std::find_if(table.begin(), table.end(), wanted);
        EXPECT_NE(it, table.end());
        return it == table.end() ? table.front() : *it;
    };
    // A gold pack is left out here because it turns into currency, while the checks below count
    // the reward as an item in the inventory.
    const auto& first = pick([](const auto& s) { return s.RequiredLevel == 1 && s.RewardItemId != "gold_pack_1000"; });
    // Above level 1 but reached at level 5, a gold pack.
    const auto& second = pick([](const auto& s) {
        return s.RequiredLevel > 1 && s.RequiredLevel <= 5 && s.RewardItemId == "gold_pack_1000";
    });
    auto read = [&](const std::string& id, const char* status = "Read") {
        return Run(player, "ReadScenario", json{{"ScenarioId", id}, {"Status", status}});
    };
    EXPECT_EQ(read(first.Id, "Unread").errorDetail, "INVALID_STATUS");
    EXPECT_EQ(read("no-such-scenario").errorDetail, "SCENARIO_NOT_FOUND");
    // A new player has not reached second.RequiredLevel, which is above 1. The same call succeeds
    // further down, once the level has been raised.
    EXPECT_EQ(read(second.Id).errorDetail, "LEVEL_NOT_ENOUGH");

    auto granted = read(first.Id).Parse<SharedModels::GrantedItemsResponse>();
    ASSERT_EQ(granted.ItemGrants.size(), 1u);
    EXPECT_EQ(granted.ItemGrants[0].ItemId, first.RewardItemId);
    EXPECT_EQ(ItemCount(player, first.RewardItemId), 1u);
    // Reading a scenario again is no error: the call parses as a normal answer, but grants
    // nothing.
    auto again = read(first.Id).Parse<SharedModels::GrantedItemsResponse>();
    EXPECT_TRUE(again.ItemGrants.empty());
    EXPECT_EQ(ItemCount(player, first.RewardItemId), 1u);
    auto statuses = Json::Parse<std::vector<SharedModels::ScenarioStatus>>(ReadOnly(player, "ScenarioStatus"));
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(statuses[0].IsRead);

    // Raises the character that the scenario belongs to. The status is keyed by character id, and
    // level 5 satisfies any RequiredLevel that the choice of second allows.
    SetReadOnly(player, "CharacterStatus",
                json{{second.CharacterId, {{"CharacterId", second.CharacterId}, {"Level", 5}}}}.dump());
    auto gold = read(second.Id).Parse<SharedModels::GrantedItemsResponse>();
    EXPECT_EQ(gold.Granted.VirtualCurrencies.at("GD"), 1000u);
    // The 1000 gold of a new player plus the 1000 of the pack. The first reward was no gold pack,
    // so it adds nothing here.
    EXPECT_EQ(Balances(player)["GD"], 2000);
}

TEST_F(PlayerFunctionTest, AchievementsRecordEachReachedRewardOnce) {
    // With a count of 2, "play-1" and "daily-1" are reached and "play-5" is not. "over" ended
    // before the clock's start, so its reward stays out although its count is reached. ResetType
    // is given once as text, once as a number and once not at all, and all three must parse.
    SetTitleData("Achievements", R"([
        {"AchievementId": "play", "StatisticsName": "GamePlayCount", "ResetType": "permanent",
         "Rewards": [{"RewardId": "play-1", "ItemId": "gold_pack_1000", "Count": 1},
                     {"RewardId": "play-5", "ItemId": "gold_pack_1000", "Count": 5}]},
        {"AchievementId": "daily", "StatisticsName": "GamePlayCount", "ResetType": 1,
         "Rewards": [{"RewardId": "daily-1", "ItemId": "gold_pack_1000", "Count": 1}]},
        {"AchievementId": "over", "StatisticsName": "GamePlayCount", "EndAt": "2025-12-31T00:00:00Z",
         "Rewards": [{"RewardId": "over-1", "ItemId": "gold_pack_1000", "Count": 1}]}])");
    auto update = [&] {
        return Run(player, "UpdateAchievement", std::nullopt).Parse<std::vector<SharedModels::UserAchievement>>();
    };
    // Without any value for the statistic, no record is made.
    EXPECT_TRUE(update().empty());

    Service().RunServer([&](ServerApi& server) { server.UpdateStatistics(player.id, {{"GamePlayCount", 2}}); });
    auto records = update();
    // Both achievements follow the same statistic, and their rewards come back together in one
    // record.
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].Rewards.size(), 2u);
    EXPECT_EQ(records[0].Rewards[0].RewardId, "play-1");
    EXPECT_FALSE(records[0].Rewards[0].ResetAt);
    // Reaching a reward does not mark it as received.
    EXPECT_FALSE(records[0].Rewards[0].ReceivedAt);
    // The title resets at 04:00 at UTC+9, 19:00 UTC.
    EXPECT_EQ(records[0].Rewards[1].ResetAt, ParseIsoDateTime("2026-01-01T19:00:00Z"));
    // A second update must not append the same rewards again, neither in its answer nor in the
    // stored record.
    EXPECT_EQ(update().at(0).Rewards.size(), 2u);
    EXPECT_EQ(
        Json::Parse<std::vector<SharedModels::UserAchievement>>(ReadOnly(player, "Achievements")).at(0).Rewards.size(),
        2u);

    Advance(std::chrono::hours(20));  // past the reset: the daily record goes and is reached anew
    auto after = update().at(0).Rewards;
    ASSERT_EQ(after.size(), 2u);
    // The clock moved from 00:00 to 20:00 UTC, past the reset at 19:00. The statistic is still 2,
    // so the daily reward is reached again with the reset of the following day, while the
    // permanent one stays in place.
    EXPECT_EQ(after[1].ResetAt, ParseIsoDateTime("2026-01-02T19:00:00Z"));
}

struct ResetCase {
    SharedModels::MasterAchievementResetTypes type;
    const char* now;
    const char* expected;  // "" for none
};

// GoogleTest prints a failing parameter through this operator. It has to be in the namespace of
// ResetCase to be found.
std::ostream& operator<<(std::ostream& out, const ResetCase& c) {
    return out << static_cast<int>(c.type) << " " << c.now;
}

class NextResetTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(NextResetTest, FollowsTheResetTimeOfTheTitle) {
    // Monday 04:00 and the 31st (the last day in shorter months) at UTC+9.
    SharedModels::ResetTime resetTime{4, 31, DayOfWeek::Monday, 9};
    // The current time is passed in as an argument, so the cases depend on no clock.
    auto next = AchievementEvaluator::NextReset(GetParam().type, ParseIsoDateTime(GetParam().now), resetTime);
    if (*GetParam().expected == '\0') {
        EXPECT_FALSE(next);
    } else {
        EXPECT_EQ(next, ParseIsoDateTime(GetParam().expected));
    }
}

using Type = SharedModels::MasterAchievementResetTypes;
// The result is later than the given time, never equal to it: at 18:59:59 the daily reset is one
// second away, at 19:00:00 it is a full day away. In the monthly cases, 31 January 04:00 local is
// 30 January 19:00 UTC, and February falls back to its 28th, which gives 27 February 19:00 UTC.
// Permanent and Event have no next reset.
INSTANTIATE_TEST_SUITE_P(Cases, NextResetTest,
                         ::testing::Values(ResetCase{Type::Daily, "2026-01-01T18:59:59Z", "2026-01-01T19:00:00Z"},
                                           ResetCase{Type::Daily, "2026-01-01T19:00:00Z", "2026-01-02T19:00:00Z"},
                                           // Thursday 1 January: next Monday 04:00 local is Sunday 4th 19:00 UTC.
                                           ResetCase{Type::Weekly, "2026-01-01T00:00:00Z", "2026-01-04T19:00:00Z"},
                                           ResetCase{Type::Weekly, "2026-01-04T19:00:00Z", "2026-01-11T19:00:00Z"},
                                           ResetCase{Type::Monthly, "2026-01-05T00:00:00Z", "2026-01-30T19:00:00Z"},
                                           ResetCase{Type::Monthly, "2026-02-10T00:00:00Z", "2026-02-27T19:00:00Z"},
                                           ResetCase{Type::Permanent, "2026-01-01T00:00:00Z", ""},
                                           ResetCase{Type::Event, "2026-01-01T00:00:00Z", ""}));

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
