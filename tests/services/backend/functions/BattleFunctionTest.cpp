/*
 * Runs StartBattle and FinishBattle as players call them, from opening a battle to the settled
 * rates, experience, statistics and records. The fixture prepares a host who plays the killer and
 * a guest who plays a survivor; Start sets up session and match before its call, and Finish
 * reports the records that Line builds from the same entrants. The refusal tables alter a request
 * that would otherwise pass, then check that nothing was stored or closed. Tests that depend on a
 * battle's length or a session's life move the clock with Advance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>

#include "src/data/BattleParticipation.h"
#include "src/data/BattleRecord.h"
#include "src/data/CharacterStatus.h"
#include "src/data/GrantedHistory.h"
#include "src/data/LastBattleResult.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerStatus.h"
#include "src/data/StartBattlePlayerData.h"
#include "services/backend/functions/BattleRecordRules.h"
#include "tests/services/backend/functions/FunctionFixture.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;
using SharedModels::BattleResult;
using SharedModels::PlayerRecord;
using SharedModels::PlayerRole;
using SharedModels::StartBattlePlayerData;

// A skin of the seed that is not a default one.
constexpr const char* kOnibiAshSkin = "0f917073-29b9-4787-8d46-c27503a9d8cb";

// Checks nothing, so the refusal tests can build entrants with a character, skin or side the
// player may not use. Portable items and learned skills are left as the type sets them until a
// test fills them.
StartBattlePlayerData Entrant(const TestPlayer& player, const char* character, const char* skin, bool killer) {
    StartBattlePlayerData data;
    data.PlayFabId = player.id;
    data.CharacterId = character;
    data.SkinId = skin;
    data.IsKiller = killer;
    return data;
}

// Copies player, side, character and skin from the entrant, so the record matches what Start sent
// until a test changes it. The default result None suits a killer; a survivor's record needs a
// real one to be accepted, as the SurvivorWithoutResult case shows.
PlayerRecord Line(const StartBattlePlayerData& entrant,
                  SharedModels::PlayerResult result = SharedModels::PlayerResult::None) {
    PlayerRecord record;
    record.PlayerId = entrant.PlayFabId;
    record.PlayerRole = entrant.IsKiller ? PlayerRole::Killer : PlayerRole::Survivor;
    record.CharacterId = entrant.CharacterId;
    record.SkinId = entrant.SkinId;
    record.Result = result;
    record.PlayerScore.AttackCount = 3;
    // 1.5 is exact in binary, so it comes back unchanged from its way through JSON.
    record.PlayerScore.UnlockAmount = 1.5f;
    record.PlayerScore.State = SharedModels::PlayerConnectionState::Finished;
    return record;
}

// The arguments as the client writes them: records by property name, enumerations by value name.
json StartArgs(const std::string& queue, const std::string& match, const std::vector<StartBattlePlayerData>& players) {
    json args = {{"QueueName", queue}, {"MatchId", match}, {"StageId", "stage-1"}};
    Json::Write(args["Players"], players, Json::EnumStyle::Name);
    return args;
}

// The battle result is passed beside the records and not worked out from them, which lets a test
// claim a result that the records contradict.
json FinishArgs(const std::string& queue, const std::string& match, BattleResult result,
                const std::vector<PlayerRecord>& records) {
    json args = {{"QueueName", queue}, {"MatchId", match}, {"StageId", "stage-1"}};
    Json::Write(args["BattleResult"], result, Json::EnumStyle::Name);
    Json::Write(args["PlayerRecords"], records, Json::EnumStyle::Name);
    return args;
}

class BattleFunctionTest : public FunctionFixture {
protected:
    void SetUp() override {
        FunctionFixture::SetUp();
        host = NewPlayer("host");
        guest = NewPlayer("guest");
        // The characters are granted but not the skins: the two used below are default skins,
        // which may be played without owning them.
        Grant(host, Seed::Onibi);
        Grant(guest, Seed::Aoi);
        killer = Entrant(host, Seed::Onibi, Seed::OnibiSkin, true);
        survivor = Entrant(guest, Seed::Aoi, Seed::AoiSkin, false);
    }

    // The host hosts the match's session, into which it verified every listed player.
    FunctionAnswer Start(const std::string& match, const std::vector<StartBattlePlayerData>& players,
                         const std::string& queue = "NormalMatch") {
        // Every listed id goes into both the session and the match, even one that belongs to
        // nobody. A refusal seen through Start therefore comes from another rule than those two,
        // such as PLAYER_NOT_FOUND for the unknown id. Tests of the session and match rules call
        // Run directly instead.
        std::vector<std::string> ids;
        for (const auto& p : players) ids.push_back(p.PlayFabId);
        HostRealtimeSession(host, match, ids);
        RecordMatch(queue, match, ids);
        return Run(host, "StartBattle", StartArgs(queue, match, players));
    }
    FunctionAnswer Finish(const std::string& match, BattleResult result, const std::vector<PlayerRecord>& records,
                          const std::string& queue = "NormalMatch") {
        // Sets nothing up: it relies on the session and the open battle that Start left for the
        // same match, and on the same queue name, without which the answer is BATTLE_NOT_STARTED.
        return Run(host, "FinishBattle", FinishArgs(queue, match, result, records));
    }

    TestPlayer host, guest;
    StartBattlePlayerData killer, survivor;
};

TEST_F(BattleFunctionTest, AStartedBattleIsSettledOnceForEveryPlayer) {
    ASSERT_EQ(Start("match-1", {killer, survivor}).status, "ok");
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(guest, "BattleParticipation").MatchId, "match-1");

    // The single survivor is dying, so none of one escaped, and KillerPerfectWin is the result
    // that agrees with the records.
    auto answer = Finish("match-1", BattleResult::KillerPerfectWin,
                         {Line(killer), Line(survivor, SharedModels::PlayerResult::Dying)});
    // A failed call can explain itself in either field, so both are printed.
    ASSERT_EQ(answer.status, "ok") << answer.errorDetail << answer.executionError.dump();

    auto last = ReadOnlyRecord<SharedModels::LastBattleResult>(host, "LastBattleResult");
    EXPECT_EQ(last.RoomId, "match-1");
    EXPECT_EQ(last.Role, PlayerRole::Killer);
    EXPECT_EQ(last.BattleRecord.Result, BattleResult::KillerPerfectWin);
    ASSERT_EQ(last.BattleRecord.PlayerRecords.size(), 2u);
    EXPECT_EQ(last.BattleRecord.PlayerRecords[1].Result, SharedModels::PlayerResult::Dying);
    EXPECT_FLOAT_EQ(last.BattleRecord.PlayerRecords[0].PlayerScore.UnlockAmount, 1.5f);
    EXPECT_EQ(last.PlayerGrowth.PlayerExpChange.From, 0);
    EXPECT_EQ(last.PlayerGrowth.PlayerExpChange.To, 150);  // a win's experience
    EXPECT_EQ(last.PlayerGrowth.PlayerLevelChange.To, 2);
    // Rates start at 200 and 20 points move: the winning killer goes to 220 and the losing
    // survivor, checked below, to 180.
    EXPECT_EQ(last.RateChange.From, 200);
    EXPECT_EQ(last.RateChange.To, 220);
    EXPECT_EQ(last.TotalBattleCount, 1);

    auto guestStatus = ReadOnlyRecord<SharedModels::PlayerStatus>(guest, "PlayerStatus");
    EXPECT_EQ(guestStatus.Exp, 100);
    EXPECT_EQ(guestStatus.SurvivorBattleRate, 180);
    // The guest played a survivor, so its rate as a killer stays where it began.
    EXPECT_EQ(guestStatus.KillerBattleRate, 200);
    auto profile = ReadOnlyRecord<SharedModels::PlayerPublicProfile>(host, "PublicProfile");
    EXPECT_EQ(profile.KillerWinCount, 1);
    EXPECT_EQ(profile.TotalBattleCount, 1);
    EXPECT_EQ(profile.KillerBattleRate, 220);
    auto characters = ReadOnlyRecord<std::map<std::string, SharedModels::CharacterStatus>>(host, "CharacterStatus");
    EXPECT_EQ(characters.at(Seed::Onibi).Exp, 150);
    EXPECT_EQ(characters.at(Seed::Onibi).SkillPoint, 3);  // level 2 reached
    EXPECT_EQ(ReadOnlyRecord<std::vector<SharedModels::BattleRecord>>(guest, "BattleRecords").size(), 1u);
    EXPECT_EQ(Statistic(host, "KillerWinCount"), 1);
    EXPECT_EQ(Statistic(guest, "GamePlayCount"), 1);
    // The 3 attacks are the ones Line writes into every record.
    EXPECT_EQ(Statistic(guest, "AttackCount"), 3);
    // An empty match id marks that the player is in no open battle any more.
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(guest, "BattleParticipation").MatchId, "");

    // Neither settling nor starting the same match again counts it twice.
    EXPECT_EQ(Finish("match-1", BattleResult::KillerWin, {Line(killer)}).errorDetail, "BATTLE_NOT_STARTED");
    EXPECT_EQ(Start("match-1", {killer, survivor}).errorDetail, "MATCH_ALREADY_STARTED");
    // Still the 150 of the first settlement; a second one would have raised it.
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerStatus>(host, "PlayerStatus").Exp, 150);
}

TEST_F(BattleFunctionTest, APlayerWhoLostConnectionIsToldOfTheResultLater) {
    ASSERT_EQ(Start("match-l", {killer, survivor}).status, "ok");
    ASSERT_EQ(Finish("match-l", BattleResult::KillerPerfectWin,
                     {Line(killer), Line(survivor, SharedModels::PlayerResult::LostConnection)})
                  .status,
              "ok");
    // The late results are a list, while LastBattleResult read in the test above holds one result.
    auto lazy = Json::Parse<std::vector<SharedModels::LastBattleResult>>(ReadOnly(guest, "LastBattleLazyResult"));
    ASSERT_EQ(lazy.size(), 1u);
    EXPECT_EQ(lazy[0].RoomId, "match-l");
    // ReadOnly answers "{}" for a record that was not written. The host stayed to the end, so it
    // has no late result; the refusal tests use the same answer to show that nothing was stored.
    EXPECT_EQ(ReadOnly(host, "LastBattleLazyResult"), "{}");
    std::vector<RecordingPublisher::Publication> lazyNotices;
    // The publisher may have recorded other notices of the battle too, so the list is filtered by
    // type before it is counted.
    for (const auto& publication : published->publications)
        if (publication.data["Type"] == "LazyBattleResult") lazyNotices.push_back(publication);
    ASSERT_EQ(lazyNotices.size(), 1u);
    EXPECT_EQ(lazyNotices[0].hub, "Notification");
    EXPECT_EQ(lazyNotices[0].target, guest.id);
    EXPECT_EQ(lazyNotices[0].data["MatchIds"], json::array({"match-l"}));
}

TEST_F(BattleFunctionTest, ARankMatchMovesTheRankRateOnly) {
    ASSERT_EQ(Start("rank-1", {killer, survivor}, "RankMatch").status, "ok");
    ASSERT_EQ(Finish("rank-1", BattleResult::SurvivorPerfectWin,
                     {Line(killer), Line(survivor, SharedModels::PlayerResult::Escaped)}, "RankMatch")
                  .status,
              "ok");
    auto status = ReadOnlyRecord<SharedModels::PlayerStatus>(guest, "PlayerStatus");
    // The rank rate moves by the same 20 points from 200, up for the escaped survivor and down to
    // 180 for the killer, while the ordinary battle rate is untouched.
    EXPECT_EQ(status.SurvivorRankRate, 220);
    EXPECT_EQ(status.SurvivorBattleRate, 200);
    EXPECT_EQ(Statistic(guest, "SurvivorRankMatchRate"), 220);
    EXPECT_EQ(Statistic(guest, "SurvivorPerfectWinCount"), 1);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerStatus>(host, "PlayerStatus").KillerRankRate, 180);
}

TEST_F(BattleFunctionTest, CharacterLevelsGiveSkillPointsAndTheirRewards) {
    // Five wins take a character from 0 to 750 experience: level 5, whose reward is a smoke charm.
    for (int i = 0; i < 5; ++i) {
        // A match can be started once, so every round needs an id of its own.
        auto match = "win-" + std::to_string(i);
        // A killer alone may start here. With no survivors the result that agrees is
        // KillerPerfectWin, the 0 of 0 row of the result table further down.
        ASSERT_EQ(Start(match, {killer}).status, "ok");
        ASSERT_EQ(Finish(match, BattleResult::KillerPerfectWin, {Line(killer)}).status, "ok");
    }
    auto status =
        ReadOnlyRecord<std::map<std::string, SharedModels::CharacterStatus>>(host, "CharacterStatus").at(Seed::Onibi);
    EXPECT_EQ(status.Level, 5);
    // Three points for each level gained: from level 1 to 5 that is 4 times 3.
    EXPECT_EQ(status.SkillPoint, 12);
    EXPECT_EQ(ItemCount(host, Seed::SmokeCharm), 1u);
    auto history = ReadOnlyRecord<std::vector<SharedModels::GrantedHistory>>(host, "GrantedHistories");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].GrantedSource, "FinishBattle");
    // The fifth round has index 4. The reward carries its id because four wins give 600
    // experience, which does not reach level 5 yet.
    EXPECT_EQ(history[0].AdditionalInfo.at("MatchId"), "win-4");
}

// One altered start request: `change` edits a valid pair of entrants in place, and `detail` is the
// error the edit must lead to.
struct StartCase {
    const char* name;
    std::function<void(std::vector<StartBattlePlayerData>&)> change;
    const char* detail;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the one that comes through the fixture.
class StartBattleRefusalTest : public BattleFunctionTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartBattleRefusalTest, RefusesAndOpensNoBattle) {
    // These are copies, so the edit leaves the fixture's own entrants as they were.
    std::vector<StartBattlePlayerData> players{killer, survivor};
    GetParam().change(players);
    auto answer = Start("match-x", players);
    EXPECT_EQ(answer.status, "error");
    EXPECT_EQ(answer.errorDetail, GetParam().detail);
    // Neither player may be left in a battle, whichever of the two entries was at fault.
    EXPECT_EQ(ReadOnly(host, "BattleParticipation"), "{}");
    EXPECT_EQ(ReadOnly(guest, "BattleParticipation"), "{}");
}

// Entry 0 is the killer of the host, who also makes the call, and entry 1 the guest's survivor.
// Erasing entry 0 thus leaves the caller out of its own battle, and copying its id into entry 1
// lists the host twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartBattleRefusalTest,
    ::testing::Values(
        StartCase{"HostNotPlaying", [](auto& p) { p.erase(p.begin()); }, "NOT_A_PARTICIPANT"},
        StartCase{"UnknownPlayer", [](auto& p) { p[1].PlayFabId = "0000000000000000"; }, "PLAYER_NOT_FOUND"},
        StartCase{"PlayerTwice", [](auto& p) { p[1].PlayFabId = p[0].PlayFabId; }, "INVALID_PLAYERS"},
        StartCase{"TwoKillers",
                  [](auto& p) {
                      // The character changes along with the flag, so that the refusal is about
                      // two killers and not about a survivor character on the killer's side.
                      p[1].CharacterId = Seed::Kagekiri;
                      p[1].IsKiller = true;
                  },
                  "INVALID_PLAYERS"},
        StartCase{"SkinAsCharacter", [](auto& p) { p[1].CharacterId = Seed::AoiSkin; }, "CHARACTER_NOT_FOUND"},
        StartCase{"SurvivorAsKiller", [](auto& p) { p[0].CharacterId = Seed::Ren; }, "ROLE_MISMATCH"},
        StartCase{"UnknownSkin", [](auto& p) { p[1].SkinId = "not-a-guid"; }, "SKIN_NOT_FOUND"},
        StartCase{"CharacterNotOwned",
                  [](auto& p) {
                      p[1].CharacterId = Seed::Ren;
                      // The skin has to follow the character. With Aoi's skin left in place the
                      // request would break the rule about skins of other characters as well.
                      p[1].SkinId = Seed::RenSkin;
                  },
                  "CHARACTER_NOT_OWNED"},
        StartCase{"SkinNotOwned", [](auto& p) { p[0].SkinId = kOnibiAshSkin; }, "SKIN_NOT_OWNED"},
        StartCase{"SkinOfAnotherCharacter", [](auto& p) { p[1].SkinId = Seed::OnibiSkin; }, "SKIN_NOT_FOR_CHARACTER"},
        StartCase{"PortableItemNotHeld", [](auto& p) { p[1].PortableItems = {Seed::SmokeCharm}; },
                  "PORTABLE_ITEM_NOT_OWNED"},
        StartCase{"UnknownSkill",
                  [](auto& p) {
                      p[0].LearnedSkills = {{"no-such-skill", 1}};
                  },
                  "INVALID_SKILL"}));

// What a player may play without owning it: a default skin, a character on a running trial and a side's
// default character.
TEST_F(BattleFunctionTest, OwnedSkinsAndRunningTrialsArePlayable) {
    // The same skin without this grant is the SkinNotOwned case above.
    Grant(host, kOnibiAshSkin);
    auto inAsh = killer;
    inAsh.SkinId = kOnibiAshSkin;
    // This battle is left open, and the starts below still succeed with the same players: an open
    // battle does not block the next one.
    EXPECT_EQ(Start("skins-1", {inAsh, survivor}).status, "ok");

    auto trial = survivor;
    trial.CharacterId = Seed::Ren;
    trial.SkinId = Seed::RenSkin;
    // The guest does not own Ren, so the trial window alone allows it. From 2000 to 2999 the
    // window is open; the second version of the data ends in 2001 and is over, and the very next
    // start already follows it.
    SetTitleData("TrialCharacters", json::array({{{"CharacterId", Seed::Ren}, {"StartAt", "2000-01-01T00:00:00Z"},
                                                  {"EndAt", "2999-01-01T00:00:00Z"}}})
                                        .dump());
    EXPECT_EQ(Start("trial-1", {killer, trial}).status, "ok");
    SetTitleData("TrialCharacters", json::array({{{"CharacterId", Seed::Ren}, {"StartAt", "2000-01-01T00:00:00Z"},
                                                  {"EndAt", "2001-01-01T00:00:00Z"}}})
                                        .dump());
    EXPECT_EQ(Start("trial-2", {killer, trial}).errorDetail, "CHARACTER_NOT_OWNED");

    // A new account owns no character: the side's default is always playable, no other one.
    auto newcomer = NewPlayer("newcomer");
    // Nothing was granted to this account. Aoi passes as the default of the survivors' side, while
    // Ren, played below with its own matching skin, does not.
    auto asDefault = Entrant(newcomer, Seed::Aoi, Seed::AoiSkin, false);
    EXPECT_EQ(Start("default-1", {killer, asDefault}).status, "ok");
    auto asOther = Entrant(newcomer, Seed::Ren, Seed::RenSkin, false);
    EXPECT_EQ(Start("default-2", {killer, asOther}).errorDetail, "CHARACTER_NOT_OWNED");
}

TEST_F(BattleFunctionTest, PortableItemsMustBeHeldWithUsesLeft) {
    Grant(guest, Seed::SmokeCharm);  // three uses
    auto withOne = survivor;
    withOne.PortableItems = {Seed::SmokeCharm};
    EXPECT_EQ(Start("items-1", {killer, withOne}).status, "ok");
    auto withFour = survivor;
    // An item is listed once for every use taken along, so four entries ask for more than the
    // three uses held, although the item itself is owned.
    withFour.PortableItems = {Seed::SmokeCharm, Seed::SmokeCharm, Seed::SmokeCharm, Seed::SmokeCharm};
    EXPECT_EQ(Start("items-2", {killer, withFour}).errorDetail, "PORTABLE_ITEM_NOT_OWNED");
}

// One altered report. Either the records are edited or, with an empty `change`, the claimed result
// alone is wrong.
struct FinishCase {
    const char* name;
    std::function<void(std::vector<PlayerRecord>&)> change;
    const char* detail;
    BattleResult result = BattleResult::KillerPerfectWin;  // what the one dying survivor gives
};

std::ostream& operator<<(std::ostream& out, const FinishCase& c) { return out << c.name; }

class FinishBattleRefusalTest : public BattleFunctionTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishBattleRefusalTest, RefusesAndKeepsTheBattleOpen) {
    ASSERT_EQ(Start("match-y", {killer, survivor}).status, "ok");
    std::vector<PlayerRecord> records{Line(killer), Line(survivor, SharedModels::PlayerResult::Dying)};
    GetParam().change(records);
    EXPECT_EQ(Finish("match-y", GetParam().result, records).errorDetail, GetParam().detail);
    // The refused report leaves no result, and the battle stays open under its match, so a
    // corrected report can still settle it.
    EXPECT_EQ(ReadOnly(host, "LastBattleResult"), "{}");
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(host, "BattleParticipation").MatchId, "match-y");
}

// Record 0 is the killer's with 3 attacks, record 1 the dying survivor's. Four fatal attacks fail
// against those 3, one kit heal against no heals, and one fatal attack of the killer kind against
// no fatal attacks. RecordTwice copies record 0 over record 1, so the host is reported twice and
// the guest not at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinishBattleRefusalTest,
    ::testing::Values(
        FinishCase{"Stranger", [](auto& r) { r[1].PlayerId = "0123456789ABCDEF"; }, "PLAYER_NOT_IN_SESSION"},
        FinishCase{"RecordTwice", [](auto& r) { r[1] = r[0]; }, "PLAYER_RECORD_MISMATCH"},
        FinishCase{"OtherCharacter", [](auto& r) { r[0].CharacterId = Seed::Kagekiri; }, "PLAYER_RECORD_MISMATCH"},
        FinishCase{"OtherSide", [](auto& r) { r[1].PlayerRole = PlayerRole::Killer; }, "PLAYER_RECORD_MISMATCH"},
        FinishCase{"NegativeScore", [](auto& r) { r[0].PlayerScore.HealCount = -1; }, "INVALID_SCORE"},
        // The records must agree with each other and with the rules that made them.
        FinishCase{"ResultTheSurvivorsDoNotGive", [](auto&) {}, "BATTLE_RESULT_MISMATCH", BattleResult::KillerWin},
        FinishCase{"WinOfAnOutSurvivor", [](auto&) {}, "BATTLE_RESULT_MISMATCH", BattleResult::SurvivorPerfectWin},
        FinishCase{"EscapedWithARetireState",
                   [](auto& r) {
                       // The claimed SurvivorPerfectWin would suit an escape, so it is the retired
                       // state that makes the record contradict itself.
                       r[1].Result = SharedModels::PlayerResult::Escaped;
                       r[1].PlayerScore.State = SharedModels::PlayerConnectionState::RetiredWithPenalty;
                   },
                   "BATTLE_RESULT_MISMATCH", BattleResult::SurvivorPerfectWin},
        FinishCase{"SurvivorWithoutResult", [](auto& r) { r[1].Result = SharedModels::PlayerResult::None; },
                   "BATTLE_RESULT_MISMATCH"},
        FinishCase{"KillerWithASurvivorsResult", [](auto& r) { r[0].Result = SharedModels::PlayerResult::Dying; },
                   "BATTLE_RESULT_MISMATCH"},
        FinishCase{"RetiredKiller",
                   [](auto& r) { r[0].PlayerScore.State = SharedModels::PlayerConnectionState::Retired; },
                   "BATTLE_RESULT_MISMATCH"},
        // Counters within what the rules allow in a battle this short (none of its time passed).
        FinishCase{"AMillionAttacks", [](auto& r) { r[0].PlayerScore.AttackCount = 1'000'000; }, "INVALID_SCORE"},
        FinishCase{"MoreFatalAttacksThanAttacks", [](auto& r) { r[0].PlayerScore.FatalAttackCount = 4; },
                   "INVALID_SCORE"},
        FinishCase{"MoreKitHealsThanHeals", [](auto& r) { r[1].PlayerScore.MedicalKitCount = 1; }, "INVALID_SCORE"},
        FinishCase{"KillerFatalsBeyondFatals", [](auto& r) { r[0].PlayerScore.KillerFatalAttackCount = 1; },
                   "INVALID_SCORE"},
        FinishCase{"TwoImmortalTransitions", [](auto& r) { r[0].PlayerScore.ImmortalKillerTransitionCount = 2; },
                   "INVALID_SCORE"},
        FinishCase{"ASurvivorsSensing", [](auto& r) { r[1].PlayerScore.SensingCount = 1; }, "INVALID_SCORE"},
        FinishCase{"NegativeUnlocking", [](auto& r) { r[1].PlayerScore.UnlockAmount = -1.0f; }, "INVALID_SCORE"},
        FinishCase{"AnHoursUnlocking", [](auto& r) { r[1].PlayerScore.UnlockAmount = 180'000.0f; }, "INVALID_SCORE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleFunctionTest, OnlyAParticipantSettlesItsOwnOpenBattle) {
    ASSERT_EQ(Start("match-z", {killer, survivor}).status, "ok");
    auto other = NewPlayer("other");
    // A player outside the battle gets the same answer as for a battle that does not exist.
    EXPECT_EQ(Run(other, "FinishBattle", FinishArgs("NormalMatch", "match-z", BattleResult::Draw, {})).errorDetail,
              "BATTLE_NOT_STARTED");
    // The right caller and match under another queue name find nothing either: a battle is known
    // by its queue and match together.
    EXPECT_EQ(Finish("match-z", BattleResult::Draw, {Line(killer)}, "RankMatch").errorDetail, "BATTLE_NOT_STARTED");
}

// A battle is what the realtime session saw. Before this rule any player could list any other (ids
// are public): fake battles lowered a victim's rate, and a fake match beside a real one made the
// real result skip the victim.
TEST_F(BattleFunctionTest, FakeBattlesAgainstAPlayerWhoWasNeverInTheSessionAreRefused) {
    auto attacker = NewPlayer("attacker");
    auto victim = guest;
    auto attackerKiller = Entrant(attacker, Seed::Onibi, Seed::OnibiSkin, true);
    auto victimSurvivor = Entrant(victim, Seed::Aoi, Seed::AoiSkin, false);
    // The attacker hosts a session of its own; the victim never joined it.
    HostRealtimeSession(attacker, "fake-1", {});
    for (int i = 0; i < 3; ++i) {
        // Goes through Run because Start would verify every listed player into the session, which
        // is just what must be missing here. The loop shows that repeating the call gains nothing.
        auto answer = Run(attacker, "StartBattle", StartArgs("NormalMatch", "fake-1", {attackerKiller, victimSurvivor}));
        EXPECT_EQ(answer.status, "error");
        EXPECT_EQ(answer.errorDetail, "PLAYER_NOT_IN_SESSION");
    }
    EXPECT_EQ(ReadOnly(victim, "BattleParticipation"), "{}");

    // A real match of the victim; the attacker cannot start or settle a copy of it.
    ASSERT_EQ(Start("real-1", {killer, survivor}).status, "ok");
    // The victim is verified in this session, so what stops the call is that the session belongs
    // to the host.
    auto copy = Run(attacker, "StartBattle", StartArgs("NormalMatch", "real-1", {attackerKiller, victimSurvivor}));
    EXPECT_EQ(copy.errorDetail, "NOT_SESSION_HOST");
    auto fakeFinish =
        Run(attacker, "FinishBattle",
            FinishArgs("NormalMatch", "real-1", BattleResult::KillerPerfectWin, {Line(victimSurvivor)}));
    EXPECT_EQ(fakeFinish.status, "error");
    // The failed copy and the failed report have not touched the real battle, which can then be
    // settled for its full effect: the victim's rate goes from 200 to 220.
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(victim, "BattleParticipation").MatchId, "real-1");
    ASSERT_EQ(Finish("real-1", BattleResult::SurvivorPerfectWin,
                     {Line(killer), Line(victimSurvivor, SharedModels::PlayerResult::Escaped)})
                  .status,
              "ok");
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerStatus>(victim, "PlayerStatus").SurvivorBattleRate, 220);
}

// How the session of the second start is set up. With `registered` false no session is made and
// `verifyGuest` has no effect; `hostIsGuest` also decides whether the finish half of the test
// runs.
struct SessionRuleCase {
    const char* name;
    bool hostIsGuest;     // the session is the guest's, not the caller's
    bool verifyGuest;     // the guest was verified into it
    bool registered;      // the session exists at all
    const char* detail;
};

std::ostream& operator<<(std::ostream& out, const SessionRuleCase& c) { return out << c.name; }

class BattleSessionRuleTest : public BattleFunctionTest, public ::testing::WithParamInterface<SessionRuleCase> {};

TEST_P(BattleSessionRuleTest, StartAndFinishNeedTheCallersSessionAndItsVerifiedPlayers) {
    const auto& c = GetParam();
    // A battle that really started, for the finish half.
    ASSERT_EQ(Start("open-1", {killer, survivor}).status, "ok");
    auto session = std::string("rule-") + c.name;
    if (c.registered) HostRealtimeSession(c.hostIsGuest ? guest : host, session, c.verifyGuest ? std::vector<std::string>{guest.id} : std::vector<std::string>{});
    // Run and not Start, because Start would first register a proper session for the host and hide
    // the rule under test.
    auto start = Run(host, "StartBattle", StartArgs("NormalMatch", session, {killer, survivor}));
    EXPECT_EQ(start.status, "error");
    EXPECT_EQ(start.errorDetail, c.detail);
    // The guest's entry still names the first battle, so the refused start did not overwrite it.
    EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(guest, "BattleParticipation").MatchId, "open-1");

    // The open battle's session: the same rule holds for its result.
    if (c.hostIsGuest) {
        // The guest takes part in open-1 but its session is the host's. Being a participant is
        // therefore not enough to report a result.
        auto finish = Run(guest, "FinishBattle", FinishArgs("NormalMatch", "open-1", BattleResult::Draw, {Line(survivor)}));
        EXPECT_EQ(finish.errorDetail, "NOT_SESSION_HOST");
        EXPECT_EQ(ReadOnly(guest, "LastBattleResult"), "{}");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleSessionRuleTest,
    ::testing::Values(SessionRuleCase{"NoSession", false, true, false, "NOT_SESSION_HOST"},
                      SessionRuleCase{"SomeoneElsesSession", true, true, true, "NOT_SESSION_HOST"},
                      SessionRuleCase{"PlayerNotVerified", false, false, true, "PLAYER_NOT_IN_SESSION"}),
    [](const auto& info) { return std::string(info.param.name); });

// In a queue that matches players the battle is one of its matches: a host cannot verify an
// outsider into its room and start a battle with it.
TEST_F(BattleFunctionTest, ABattleOfAMatchingQueueHoldsOnlyThatMatchsPlayers) {
    auto outsider = NewPlayer("outsider");
    auto outsiderSurvivor = Entrant(outsider, Seed::Aoi, Seed::AoiSkin, false);
    // Both matches hold the same two players, so the m-rank case below can fail on nothing but its
    // queue: the match exists, though not under NormalMatch.
    RecordMatch("NormalMatch", "m-real", {host.id, guest.id});
    RecordMatch("RankMatch", "m-rank", {host.id, guest.id});
    struct Case {
        const char* queue;
        const char* match;
        std::vector<StartBattlePlayerData> players;
        const char* detail;  // empty: it starts
    };
    // The good start of m-real comes last. A match starts once, and this order also shows that the
    // refused tries before it have not used it up.
    std::vector<Case> cases = {
        {"NormalMatch", "m-real", {killer, outsiderSurvivor}, "PLAYER_NOT_IN_MATCH"},
        {"NormalMatch", "m-none", {killer, survivor}, "MATCH_NOT_FOUND"},
        {"NormalMatch", "m-rank", {killer, survivor}, "MATCH_NOT_FOUND"},
        {"Arena", "m-real", {killer, survivor}, "INVALID_BATTLE"},
        {"DebugSingle", "m-single", {killer}, ""},  // one player: no ticket, no match
        {"NormalMatch", "m-real", {killer, survivor}, ""},
    };
    for (const auto& c : cases) {
        // Guest and outsider are verified every time, so the session rule is met and the match
        // rule has to decide.
        HostRealtimeSession(host, c.match, {guest.id, outsider.id});
        auto answer = Run(host, "StartBattle", StartArgs(c.queue, c.match, c.players));
        EXPECT_EQ(answer.errorDetail, c.detail) << c.queue << " " << c.match;
        // The first character of an empty string is its terminator, which is zero, so cases
        // without a detail expect "ok".
        EXPECT_EQ(answer.status, *c.detail ? "error" : "ok") << c.queue << " " << c.match;
    }
    EXPECT_EQ(ReadOnly(outsider, "BattleParticipation"), "{}");
}

TEST_F(BattleFunctionTest, ALapsedSessionSettlesNothing) {
    ASSERT_EQ(Start("lapse-1", {killer, survivor}).status, "ok");
    // Two hours outlast the session, while the five minutes in the next test do not. The real host
    // of a battle that really started is then refused like anyone else.
    Advance(std::chrono::hours(2));
    EXPECT_EQ(Finish("lapse-1", BattleResult::Draw, {Line(killer), Line(survivor)}).errorDetail, "NOT_SESSION_HOST");
    EXPECT_EQ(ReadOnly(host, "LastBattleResult"), "{}");
}

// A killer-hosted battle reported every survivor "Escaped" with the penalty of a survivor who left,
// as the killer's perfect win: all four lost rate. The records contradicted each other.
TEST_F(BattleFunctionTest, TheHostCannotPenaliseSurvivorsWhoseRecordsSayTheyEscaped) {
    std::vector<StartBattlePlayerData> entrants{killer};
    std::vector<TestPlayer> survivors;
    for (int i = 0; i < 4; ++i) {
        survivors.push_back(NewPlayer("survivor-" + std::to_string(i)));
        // All four play Aoi, which needs no grant since it is the default of their side, and
        // several survivors may share a character.
        entrants.push_back(Entrant(survivors.back(), Seed::Aoi, Seed::AoiSkin, false));
    }
    // Every survivor is reported as retired with a penalty, and the argument sets the result
    // beside it. Escaped contradicts that state, Dying agrees with it. The loop starts at 1
    // because entry 0 is the killer.
    auto report = [&](SharedModels::PlayerResult result) {
        std::vector<PlayerRecord> records{Line(killer)};
        for (std::size_t i = 1; i < entrants.size(); ++i) {
            records.push_back(Line(entrants[i], result));
            records.back().PlayerScore.State = SharedModels::PlayerConnectionState::RetiredWithPenalty;
        }
        return records;
    };
    ASSERT_EQ(Start("forged-1", entrants).status, "ok");
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(Finish("forged-1", BattleResult::KillerPerfectWin, report(SharedModels::PlayerResult::Escaped)).errorDetail,
              "BATTLE_RESULT_MISMATCH");
    for (const auto& player : survivors) {
        EXPECT_EQ(ReadOnly(player, "PlayerStatus"), "{}");
        // Still open for all four, which is what lets the second report below settle the same
        // match.
        EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(player, "BattleParticipation").MatchId, "forged-1");
    }
    // Survivors who left while no one had escaped: the penalty is the host's word, as its records agree.
    ASSERT_EQ(Finish("forged-1", BattleResult::KillerPerfectWin, report(SharedModels::PlayerResult::Dying)).status, "ok");
    // The penalised survivors lose the usual 20 points from 200.
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerStatus>(survivors[0], "PlayerStatus").SurvivorBattleRate, 180);
}

// The survivors' evaluation at the battle's end; `escaped` of `survivors` got out, the others are down or gone.
TEST(BattleRecordRulesTest, TheResultIsTheOneTheSurvivorsGive) {
    struct Case {
        int survivors, escaped;
        bool treasure;
        BattleResult result;
    };
    // Treasure lifts a full escape to the perfect win: 4 of 4 gives SurvivorPerfectWin with it and
    // SurvivorWin without. The share of escapes does not decide alone, for 2 of 2 without treasure
    // is a Draw where 4 of 4 is a win. With nobody to escape, the killer wins perfectly.
    for (const auto& c : std::vector<Case>{{4, 4, true, BattleResult::SurvivorPerfectWin},
                                           {4, 4, false, BattleResult::SurvivorWin},
                                           {4, 3, true, BattleResult::SurvivorWin},
                                           {4, 2, false, BattleResult::Draw},
                                           {4, 1, false, BattleResult::KillerWin},
                                           {4, 0, false, BattleResult::KillerPerfectWin},
                                           {2, 1, false, BattleResult::Draw},
                                           {2, 2, false, BattleResult::Draw},
                                           {2, 0, false, BattleResult::KillerPerfectWin},
                                           {0, 0, false, BattleResult::KillerPerfectWin}}) {
        EXPECT_EQ(BattleRecordRules::ResultOf(c.survivors, c.escaped, c.treasure), c.result)
            << c.survivors << " " << c.escaped << " " << c.treasure;
    }
}

// A survivor the host leaves out of its report counts as out, as one whose character went.
TEST_F(BattleFunctionTest, ASurvivorLeftOutOfTheReportCountsAsOut) {
    auto other = NewPlayer("other");
    auto second = Entrant(other, Seed::Aoi, Seed::AoiSkin, false);
    ASSERT_EQ(Start("left-out", {killer, survivor, second}).status, "ok");
    std::vector<PlayerRecord> records{Line(killer), Line(survivor, SharedModels::PlayerResult::Escaped)};
    // Were the missing survivor ignored, one of one would have escaped and this claim could stand.
    // Counted as out, it makes one of two, which is a Draw.
    EXPECT_EQ(Finish("left-out", BattleResult::SurvivorPerfectWin, records).errorDetail, "BATTLE_RESULT_MISMATCH");
    EXPECT_EQ(Finish("left-out", BattleResult::Draw, records).status, "ok");
}

// The host's counters of one player: at most what the rules allow in the battle's length. One
// battle reported AttackCount 1,000,000.
TEST_F(BattleFunctionTest, CountersFitTheBattlesLength) {
    // A minute of battle plus the slack: the bound of each counter at its rate, then one more.
    const std::int64_t seconds = 60 + BattleRecordRules::kSlackSeconds;
    // Rounds up to a whole count. At 10 a minute over 61 seconds the sum is 610 + 59 = 669, and
    // 669 / 60 gives 11, where the exact value is a little over 10.
    auto most = [&](std::int64_t perMinute) { return static_cast<std::int32_t>((perMinute * seconds + 59) / 60); };
    // `set` replaces one counter in the record of the side that `killerSide` picks; the other
    // scores stay as Line wrote them.
    struct Case {
        const char* name;
        bool killerSide;
        std::function<void(SharedModels::PlayerScore&, std::int32_t extra)> set;
    };
    // Detections are held to the same rate as sensings, and they pass at that bound although no
    // sensings are set beside them.
    const std::vector<Case> cases = {
        {"attacks", true, [&](auto& s, int extra) { s.AttackCount = most(BattleRecordRules::kAttacksPerMinute) + extra; }},
        {"skills", false,
         [&](auto& s, int extra) { s.ActiveSkillInvokeCount = most(BattleRecordRules::kActiveSkillsPerMinute) + extra; }},
        {"damage", false,
         [&](auto& s, int extra) { s.TakenDamage = most(BattleRecordRules::kTakenDamagePerMinute) + extra; }},
        {"unlocking", false,
         [&](auto& s, int extra) {
             // A float holds whole numbers exactly up to 16,777,216, so below that the step of one
             // past the bound is not lost to rounding.
             s.UnlockAmount = static_cast<float>(most(BattleRecordRules::kUnlockPercentPerMinute) + extra);
         }},
        {"unlocks", false, [&](auto& s, int extra) { s.UnlockCount = most(BattleRecordRules::kUnlocksPerMinute) + extra; }},
        {"heals", false, [&](auto& s, int extra) { s.HealCount = most(BattleRecordRules::kHealsPerMinute) + extra; }},
        {"sensings", true,
         [&](auto& s, int extra) { s.SensingCount = most(BattleRecordRules::kSensingsPerMinute) + extra; }},
        {"detections", true,
         [&](auto& s, int extra) { s.SensingSuccessCount = most(BattleRecordRules::kSensingsPerMinute) + extra; }},
        {"psychokinesis", true,
         [&](auto& s, int extra) { s.PsychokinesisCount = most(BattleRecordRules::kPsychokinesisPerMinute) + extra; }},
    };
    int n = 0;
    for (const auto& c : cases) {
        // First the bound itself, which must pass, then one more, which must not.
        for (int extra : {0, 1}) {
            // n runs on across both loops, so no two rounds share a match id.
            auto match = "length-" + std::to_string(n++);
            ASSERT_EQ(Start(match, {killer, survivor}).status, "ok");
            // The length is counted from the start, so the clock moves between the two calls. This
            // minute is the 60 in `seconds`.
            Advance(std::chrono::seconds(60));
            std::vector<PlayerRecord> records{Line(killer), Line(survivor, SharedModels::PlayerResult::Dying)};
            c.set(records[c.killerSide ? 0 : 1].PlayerScore, extra);
            auto answer = Finish(match, BattleResult::KillerPerfectWin, records);
            EXPECT_EQ(answer.errorDetail, extra ? "INVALID_SCORE" : "") << c.name;
            if (!extra) continue;
            EXPECT_EQ(ReadOnlyRecord<SharedModels::BattleParticipation>(host, "BattleParticipation").MatchId, match);
            // Settles the battle that the refusal left open, with records inside the limits,
            // before the next round begins.
            Run(host, "FinishBattle", FinishArgs("NormalMatch", match, BattleResult::KillerPerfectWin,
                                                 {Line(killer), Line(survivor, SharedModels::PlayerResult::Dying)}));
        }
    }
}

// The one-user queue needs no match, so it had no opponent: 20 rounds of it gave a killer rate of 600.
TEST_F(BattleFunctionTest, ABattleWithoutAMatchChangesNoStanding) {
    for (int i = 0; i < 20; ++i) {
        auto match = "single-" + std::to_string(i);
        ASSERT_EQ(Start(match, {killer}, "DebugSingle").status, "ok");
        Advance(std::chrono::minutes(1));
        auto record = Line(killer);
        // The report is accepted with this count, so the statistic that stays at 0 below was left
        // out on purpose of the rule and not lost to a refused report.
        record.PlayerScore.AttackCount = 500;
        ASSERT_EQ(Finish(match, BattleResult::KillerPerfectWin, {record}, "DebugSingle").status, "ok");
    }
    auto status = ReadOnlyRecord<SharedModels::PlayerStatus>(host, "PlayerStatus");
    EXPECT_EQ(status.KillerBattleRate, 200);
    EXPECT_EQ(status.Exp, 0);
    EXPECT_EQ(Statistic(host, "AttackCount"), 0);
    EXPECT_EQ(Statistic(host, "GamePlayCount"), 0);
    EXPECT_EQ(Statistic(host, "KillerWinCount"), 0);
    EXPECT_EQ(ReadOnlyRecord<SharedModels::PlayerPublicProfile>(host, "PublicProfile").TotalBattleCount, 0);
    // The battle is still recorded for the result scene, with nothing changed.
    auto last = ReadOnlyRecord<SharedModels::LastBattleResult>(host, "LastBattleResult");
    // The last of the 20 rounds, numbered from 0. Its result is kept although the rate and the
    // experience end where they began.
    EXPECT_EQ(last.RoomId, "single-19");
    EXPECT_EQ(last.RateChange.From, last.RateChange.To);
    EXPECT_EQ(last.PlayerGrowth.PlayerExpChange.From, last.PlayerGrowth.PlayerExpChange.To);

    // Nor does it take anyone else along.
    HostRealtimeSession(host, "single-pair", {guest.id});
    // The guest is verified into this session, so the refusal comes from the queue taking one
    // player and not from the session rule.
    EXPECT_EQ(Run(host, "StartBattle", StartArgs("DebugSingle", "single-pair", {killer, survivor})).errorDetail,
              "INVALID_PLAYERS");
    EXPECT_EQ(ReadOnly(guest, "BattleParticipation"), "{}");
}

TEST_F(BattleFunctionTest, AMalformedArgumentIsAnExecutionError) {
    auto args = FinishArgs("NormalMatch", "m", BattleResult::Draw, {});
    // Replaces a valid name with one that BattleResult does not have.
    args["BattleResult"] = "Victory";
    auto answer = Run(host, "FinishBattle", args);
    // No battle "m" was ever started, yet the answer is not BATTLE_NOT_STARTED: the arguments are
    // read before the battle is looked up. The failure also arrives in executionError and not as a
    // refusal in errorDetail.
    EXPECT_EQ(answer.executionError["Error"], "InvalidArgument");
}

}  // namespace
}  // namespace Orvik::Services::Backend::Functions
