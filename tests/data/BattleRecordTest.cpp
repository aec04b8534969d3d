/*
 * Checks the rule that decides whether the killer dropped out of a battle, and the JSON shapes
 * used around a battle's start and finish. Outgoing arguments carry enums by name, while stored
 * records carry them as numbers, so the two directions are tested with different texts for the
 * same values. Timestamps in a battle record are plain text that passes through unparsed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "src/data/BattleRecord.h"
#include "src/data/Json.h"
#include "src/data/StartBattlePlayerData.h"

namespace Orvik::SharedModels {
namespace {

// Sets just the two members the shutdown rule is tested on: the role picks the record and the
// state decides the answer.
PlayerRecord RecordOf(PlayerRole role, PlayerConnectionState state) {
    PlayerRecord record;
    record.PlayerRole = role;
    record.PlayerScore.State = state;
    return record;
}

struct ShutdownCase {
    const char* name;
    std::vector<PlayerRecord> records;
    bool shutdown;
    friend void PrintTo(const ShutdownCase& c, std::ostream* os) { *os << c.name; }
};

class KillerShutdown : public ::testing::TestWithParam<ShutdownCase> {};

TEST_P(KillerShutdown, DecidedByTheFirstKillerRecord) {
    BattleRecord battle;
    battle.PlayerRecords = GetParam().records;
    EXPECT_EQ(battle.IsKillerShutdown(), GetParam().shutdown);
}

using S = PlayerConnectionState;
// S is PlayerConnectionState. For the first killer, Playing and Retired count as a shutdown, while
// RetiredWithPenalty and Finished do not. Survivors are skipped, so a retired survivor without a
// killer gives false, as does an empty list. In the last case the second killer's Retired is
// ignored because the first one finished.
INSTANTIATE_TEST_SUITE_P(
    States, KillerShutdown,
    ::testing::Values(
        ShutdownCase{"Playing", {RecordOf(PlayerRole::Survivor, S::Finished), RecordOf(PlayerRole::Killer, S::Playing)}, true},
        ShutdownCase{"Retired", {RecordOf(PlayerRole::Killer, S::Retired)}, true},
        ShutdownCase{"RetiredWithPenalty", {RecordOf(PlayerRole::Killer, S::RetiredWithPenalty)}, false},
        ShutdownCase{"Finished", {RecordOf(PlayerRole::Killer, S::Finished)}, false},
        ShutdownCase{"NoKiller", {RecordOf(PlayerRole::Survivor, S::Retired)}, false},
        ShutdownCase{"NoRecords", {}, false},
        ShutdownCase{"FirstKillerDecides",
                     {RecordOf(PlayerRole::Killer, S::Finished), RecordOf(PlayerRole::Killer, S::Retired)}, false}));

TEST(FinishBattleArguments, EnumsGoByNameAndComeBackAsNumbers) {
    PlayerRecord record;
    record.PlayerId = "P1";
    record.PlayerRole = PlayerRole::Killer;
    record.Result = PlayerResult::LostConnection;
    record.PlayerScore.UnlockAmount = 37.5f;
    record.PlayerScore.State = PlayerConnectionState::Finished;
    nlohmann::json args;
    args["QueueName"] = "ranked";
    // Indexing with a new key adds a null member, which Write then fills in place. The Name style
    // has to reach nested values too: the checks below look at enums inside each record and inside
    // its PlayerScore.
    Json::Write(args["BattleResult"], BattleResult::KillerWin, Json::EnumStyle::Name);
    Json::Write(args["PlayerRecords"], std::vector<PlayerRecord>{record}, Json::EnumStyle::Name);
    EXPECT_EQ(args["BattleResult"], "KillerWin");
    const auto& written = args["PlayerRecords"][0];
    EXPECT_EQ(written["PlayerRole"], "Killer");
    EXPECT_EQ(written["Result"], "LostConnection");
    EXPECT_EQ(written["PlayerScore"]["State"], "Finished");
    // 37.5 is exact in binary, so widening the float to double loses nothing and the comparison
    // holds.
    EXPECT_DOUBLE_EQ(written["PlayerScore"]["UnlockAmount"].get<double>(), 37.5);

    // The backend keeps the record in "BattleRecords" with numbers.
    const auto stored = Json::Parse<BattleRecord>(
        R"({"Result": 4, "PlayerRecords": [{"PlayerId": "P1", "PlayerRole": 0, "Result": 3,
            "PlayerScore": {"UnlockAmount": 37.5, "State": 3}}]})");
    // These numbers are part of the stored format: 4 is KillerWin, 3 is LostConnection as a Result
    // but Finished as a State, and 0 is Killer. Reordering the enums would change the meaning of
    // existing records.
    EXPECT_EQ(stored.Result, BattleResult::KillerWin);
    EXPECT_EQ(stored.PlayerRecords[0].Result, PlayerResult::LostConnection);
    EXPECT_FLOAT_EQ(stored.PlayerRecords[0].PlayerScore.UnlockAmount, 37.5f);
    // Dump without a style writes numbers, so a record that is read and saved again keeps its
    // stored form.
    EXPECT_EQ(nlohmann::json::parse(Json::Dump(stored))["PlayerRecords"][0]["PlayerRole"], 0);
}

TEST(StartBattleArguments, PlayersCarryTheirSkills) {
    StartBattlePlayerData player;
    player.PlayFabId = "P1";
    player.IsKiller = true;
    player.EquippedSkills = {{"dash", 2}};
    nlohmann::json args;
    Json::Write(args["Players"], std::vector<StartBattlePlayerData>{player}, Json::EnumStyle::Name);
    EXPECT_EQ(args["Players"][0]["PlayFabId"], "P1");
    EXPECT_EQ(args["Players"][0]["EquippedSkills"][0]["SkillId"], "dash");
    EXPECT_EQ(args["Players"][0]["IsKiller"], true);
}

// One text has an offset and the other seven fraction digits; converting either to an instant and
// formatting it again would change it.
TEST(BattleRecord, StartAndFinishTextsAreKeptAsStored) {
    const auto record =
        Json::Parse<BattleRecord>(R"({"StartedAt": "2024-05-10T19:00:00+09:00", "FinishedAt": "2024-05-10T10:12:30.1234567Z"})");
    EXPECT_EQ(record.StartedAt, "2024-05-10T19:00:00+09:00");
    EXPECT_EQ(record.FinishedAt, "2024-05-10T10:12:30.1234567Z");
}

}  // namespace
}  // namespace Orvik::SharedModels
