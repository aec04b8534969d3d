/*
 * Runs the remote API wrappers against the fixture's backend and checks both the JSON argument a
 * call sends and how its answer is read back. A test awaits a wrapper call, then Argument()
 * searches the requests the transport recorded for that function's latest argument. Where a test
 * needs a particular answer it calls Stub() with the function name before the wrapper; otherwise
 * the fixture's service answers. The parameterized suites derive from the same fixture class and
 * run one body over several answers. CloudFunctionArguments is also tested by itself, without the
 * fixture, for the text it dumps.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Debug.h"
#include "services/backend/ServerApi.h"
#include "src/data/Json.h"
#include "src/data/LoginBonusStatus.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendAchievementAPI.h"
#include "src/remoteapi/BackendBattleAPI.h"
#include "src/remoteapi/BackendBattlePassAPI.h"
#include "src/remoteapi/BackendCharacterSettingAPI.h"
#include "src/remoteapi/BackendDrawLotteryAPI.h"
#include "src/remoteapi/BackendEntryAPI.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"
#include "src/remoteapi/BackendPresentBoxAPI.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/remoteapi/BackendPurchaseItemAPI.h"
#include "src/remoteapi/BackendRepairMemoriesAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"
#include "tests/remoteapi/RemoteApiFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using nlohmann::json;

using namespace Orvik::Testing::Shipped;
// Goes with kAoi as a skin id; the character settings test also passes it as a character id, to
// have one the backend does not know.
constexpr const char* kAoiSkin = "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee";

// Argument() depends on the transport keeping its sent requests in call order, with the newest at
// the end.
class CloudFunctionWrapperTest : public RemoteApiFixture {
protected:
    // What the last call of a function sent as its argument (null when it sent none).
    json Argument(const std::string& function) const {
        // Walks from the newest request back, so a test may call one function several times and
        // check after each call: once CheckAsync has followed EntryAsync, "Entry" finds the
        // argument of CheckAsync.
        for (auto it = transport->sent.rbegin(); it != transport->sent.rend(); ++it) {
            // Parsed before the operation is looked at, so a recorded body that is not JSON would
            // throw here even if it belongs to another operation.
            auto body = json::parse(it->body);
            if (it->operation == "ExecuteFunction" && body["FunctionName"] == function) {
                // A default json is null, so a request without the member can be told from one
                // that sent an empty object.
                return body.contains("FunctionParameter") ? body["FunctionParameter"] : json();
            }
        }
        // ADD_FAILURE marks the test failed but lets it go on, which a function returning a value
        // needs. Without it the null below would look like a call sent without an argument, and
        // the is_null() checks would pass for a function that was never called.
        ADD_FAILURE() << function << " was not sent";
        return {};
    }
};

TEST_F(CloudFunctionWrapperTest, EntryCarriesItsThreeFlagsInOrder) {
    BackendEntryAPI entry;
    auto first = Await(entry.EntryAsync(context));
    // Both sides are parsed values, so spacing in the sent text does not matter, while a missing,
    // extra or differing member does.
    EXPECT_EQ(Argument("Entry"),
              json::parse(R"({"CheckLoginBonus":true,"CheckNotification":true,"CheckParticipation":true})"));
    // Result is JSON held as text inside the answer, so it needs a parse of its own. The one entry
    // shows that the first flag made the service look at the login bonus.
    EXPECT_EQ(Json::Parse<SharedModels::EntryApiResponse>(first.Result).LoginBonusResult.size(), 1u);
    Await(entry.CheckAsync(context));
    EXPECT_EQ(Argument("Entry"),
              json::parse(R"({"CheckLoginBonus":false,"CheckNotification":true,"CheckParticipation":true})"));
    Await(entry.CheckOnlyNotificationAsync(context));
    EXPECT_EQ(Argument("Entry"),
              json::parse(R"({"CheckLoginBonus":false,"CheckNotification":true,"CheckParticipation":false})"));
}

// These wrappers leave the parameter out altogether; an empty object would not be null and would
// fail the checks.
TEST_F(CloudFunctionWrapperTest, FunctionsWithoutArgumentsSendNoArgumentObject) {
    EXPECT_EQ(Await(BackendHeartbeatAPI().Heartbeat(context)).Status, "ok");
    EXPECT_TRUE(Argument("Heartbeat").is_null());
    EXPECT_EQ(Await(BackendAchievementAPI().UpdateAchievement(context)).Status, "ok");
    EXPECT_TRUE(Argument("UpdateAchievement").is_null());
}

// The service must already know the match and its session before the battle is started, and the
// battle must be started before it is finished, so the steps below cannot be reordered.
TEST_F(CloudFunctionWrapperTest, ABattleIsReportedWithEnumerationsByName) {
    auto guest = Login("guest");
    // Filled by position: the player id comes first, then character and skin, and the closing flag
    // is IsKiller.
    SharedModels::StartBattlePlayerData killer{context.Session->BackendId(), kOnibi, kOnibiSkin, {}, {}, {}, true};
    SharedModels::StartBattlePlayerData survivor{guest.Session->BackendId(), kAoi, kAoiSkin, {}, {}, {}, false};
    // The matcher put both in "match-1"; the caller hosts its realtime session and verified the
    // guest into it.
    Service().RunServer([&](Services::Backend::ServerApi& server) {
        // FormMatch takes ticket ids, so the ids are collected while the tickets are inserted.
        std::vector<std::string> tickets;
        for (const auto* player : {&killer, &survivor}) {
            Services::Backend::MatchmakingTicketRecord ticket;
            ticket.ticketId = Services::Backend::MatchmakingStore::NewGuid();
            ticket.queueName = "NormalMatch";
            ticket.creatorId = player->PlayFabId;
            ticket.creatorEntityId = server.RequirePlayer(player->PlayFabId).entityId;
            // Sixty seconds past the server's own clock, so the time has not come when the match
            // is formed just below.
            ticket.giveUpAt = server.NowMillis() + 60'000;
            ticket.players.push_back({player->PlayFabId, ticket.creatorEntityId, player->IsKiller, "{}"});
            server.Matchmaking().InsertTicket(ticket);
            tickets.push_back(ticket.ticketId);
        }
        // Comes after the loop because it refers to tickets by id, and those must be in the store
        // by then.
        server.Matchmaking().FormMatch("NormalMatch", "match-1", tickets, server.NowMillis());
        auto& sessions = server.RealtimeSessions();
        // The session has to be registered under the match id before a player can be added to it.
        // The killer, who is also the caller, is named as its host, and 3600 * 1000 is one hour
        // counted in milliseconds like the clock value before it.
        sessions.Register("match-1", killer.PlayFabId, "127.0.0.1:7777", server.NowMillis(), 3600 * 1000);
        sessions.AddPlayer("match-1", survivor.PlayFabId);
    });
    BackendBattleAPI battle;
    auto started = Await(battle.StartBattleAsync(context, "NormalMatch", "match-1", "stage-1", {killer, survivor}));
    // Fatal, because finishing a battle that did not start would only add misleading failures.
    ASSERT_EQ(started.Status, "ok") << started.ToString();
    EXPECT_EQ(Argument("StartBattle")["StageId"], "stage-1");
    EXPECT_EQ(Argument("StartBattle")["Players"][0]["IsKiller"], true);

    SharedModels::PlayerRecord killerRecord;
    killerRecord.PlayerId = killer.PlayFabId;
    killerRecord.PlayerRole = SharedModels::PlayerRole::Killer;
    killerRecord.CharacterId = kOnibi;
    killerRecord.SkinId = kOnibiSkin;
    killerRecord.PlayerScore.State = SharedModels::PlayerConnectionState::Finished;
    // Copying carries the Finished connection state over to the survivor, which is why it is not
    // set again here although it is checked for the second record at the end.
    auto survivorRecord = killerRecord;
    survivorRecord.PlayerId = survivor.PlayFabId;
    survivorRecord.PlayerRole = SharedModels::PlayerRole::Survivor;
    survivorRecord.CharacterId = kAoi;
    survivorRecord.SkinId = kAoiSkin;
    survivorRecord.Result = SharedModels::PlayerResult::Escaped;
    // 2.5 has an exact binary form, so the float still equals the double it is compared with after
    // the trip through JSON.
    survivorRecord.PlayerScore.UnlockAmount = 2.5f;
    auto finished =
        Await(battle.FinishBattleAsync(context, "NormalMatch", "match-1", "stage-1",
                                       SharedModels::BattleResult::SurvivorPerfectWin, {killerRecord, survivorRecord}));
    EXPECT_EQ(finished.Status, "ok") << finished.ToString();

    auto argument = Argument("FinishBattle");
    // Queue name, match id, stage id, battle result and player records make five. The count would
    // catch an additional member that the checks by name would miss.
    EXPECT_EQ(argument.size(), 5u);
    EXPECT_EQ(argument["BattleResult"], "SurvivorPerfectWin");
    EXPECT_EQ(argument["PlayerRecords"][0]["PlayerRole"], "Killer");
    EXPECT_EQ(argument["PlayerRecords"][1]["PlayerRole"], "Survivor");
    EXPECT_EQ(argument["PlayerRecords"][1]["Result"], "Escaped");
    EXPECT_EQ(argument["PlayerRecords"][1]["PlayerScore"]["State"], "Finished");
    EXPECT_EQ(argument["PlayerRecords"][1]["PlayerScore"]["UnlockAmount"], 2.5);
}

// The caller passes a scenario id alone; the wrapper adds the "Read" status itself.
TEST_F(CloudFunctionWrapperTest, ScenarioReadsAlwaysSayRead) {
    auto result = Await(BackendRepairMemoriesAPI().ReadScenario(context, "no-such-scenario"));
    EXPECT_EQ(Argument("ReadScenario"), json::parse(R"({"ScenarioId":"no-such-scenario","Status":"Read"})"));
    EXPECT_EQ(result.Status, "error");  // the raw answer, judged by the caller
    EXPECT_EQ(result.ErrorDetail, "SCENARIO_NOT_FOUND");
}

TEST_F(CloudFunctionWrapperTest, ThePubSubAddressIsAskedWithItsGroupEvenWhenEmpty) {
    BackendPubSubAPI pubSub;
    // The stub pairs an error status with a text in Result. GetClientEndpointAsync hands that text
    // back regardless of the status, unlike TryGetClientEndpointAsync, which is tested further
    // down.
    Stub("GetWebPubSubClientUrl",
         {{"Status", "error"}, {"Result", "wss://unused"}, {"ErrorDetail", "PUBSUB_UNAVAILABLE"}});
    EXPECT_EQ(Await(pubSub.GetClientEndpointAsync(context, "Notification", "")), "wss://unused");
    EXPECT_EQ(Argument("GetWebPubSubClientUrl"), json::parse(R"({"Hub":"Notification","Group":""})"));
}

// One answer and what should come of it; an address of nullopt also means that a warning is
// expected.
struct AddressCase {
    const char* name;
    json answer;
    std::optional<std::string> address;
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const AddressCase& c) { return out << c.name; }

// The fixture is an ordinary one, so the parameter interface is mixed in beside it to make TEST_P
// usable.
class PubSubAddressTest : public CloudFunctionWrapperTest, public ::testing::WithParamInterface<AddressCase> {};

// An answer that is not "ok", or an empty text, is no address: the caller must not connect to it.
TEST_P(PubSubAddressTest, OnlyAnOkAnswerWithTextIsAnAddress) {
    Stub("GetWebPubSubClientUrl", GetParam().answer);
    // Has to exist before the call, or the warning would be logged with nothing capturing it.
    Platform::Core::LogCapture log;
    auto address = Await(BackendPubSubAPI().TryGetClientEndpointAsync(context, "Lobby", "3"));
    EXPECT_EQ(address, GetParam().address);
    // Checks both directions at once: the warning must be there when no address is expected and
    // must be absent when one is. For "ErrorWithText" both sides are true, for "Ok" both are
    // false.
    EXPECT_EQ(log.Contains(Platform::Core::LogType::Warning, "[PubSub] No client address for hub Lobby"),
              !GetParam().address);
}

// "ErrorWithText" carries a text that could be taken for an address, which shows that the status
// is consulted and not the text alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PubSubAddressTest,
    ::testing::Values(
        AddressCase{"Ok", {{"Status", "ok"}, {"Result", "wss://127.0.0.1:9/client"}}, "wss://127.0.0.1:9/client"},
        AddressCase{"ErrorWithText", {{"Status", "error"}, {"Result", "wss://stale"}}, std::nullopt},
        AddressCase{"OkButEmpty", {{"Status", "ok"}, {"Result", ""}}, std::nullopt}));

// No stub here: the address and the refusal come from the service itself.
TEST_F(CloudFunctionWrapperTest, TheServiceGivesAnAddressOnlyForAGroupThePlayerMayJoin) {
    auto address = Await(BackendPubSubAPI().TryGetClientEndpointAsync(context, "Notification", ""));
    // Fatal, since the lines below dereference the optional.
    ASSERT_TRUE(address);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Port and token are left out of the comparison because they are not fixed.
    EXPECT_EQ(address->rfind("ws://127.0.0.1:", 0), 0u);
    EXPECT_NE(address->find("/client/hubs/Notification?access_token="), std::string::npos);
    // Created after the successful call, so what it holds belongs to the refused one.
    Platform::Core::LogCapture log;
    EXPECT_EQ(Await(BackendPubSubAPI().TryGetClientEndpointAsync(context, "Team", "no-such-team")), std::nullopt);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "GROUP_NOT_ALLOWED"));
}

struct RewardCase {
    const char* status;
    bool fails;
};

std::ostream& operator<<(std::ostream& out, const RewardCase& c) { return out << c.status; }

class RewardWrapperTest : public CloudFunctionWrapperTest, public ::testing::WithParamInterface<RewardCase> {};

// Only "error" fails, with its detail; every other status reads the grant.
TEST_P(RewardWrapperTest, TheGrantIsReadUnlessTheStatusIsError) {
    // The same grant and detail go with every status, so the status alone decides between the
    // grant and the failure. Result is again JSON as text.
    json answer = {
        {"Status", GetParam().status},
        {"Result", R"({"Granted":{"Items":[],"VirtualCurrencies":{"GD":100}},"ItemGrants":[{"ItemId":"x"}]})"},
        {"ErrorDetail", "ALREADY_RECEIVED"}};
    Stub("ReceiveAchievementRewards", answer);
    Stub("OpenPresentBoxes", answer);
    auto achievements = BackendAchievementAPI().ReceiveAchievementRewards(context, {{"a1", "r1", "GamePlayCount"}});
    auto presents = BackendPresentBoxAPI().OpenPresentBoxes(context, {"instance-1", "instance-2"});
    // The two wrappers are held to one rule; the tasks are kept as variables so that both can be
    // examined here after being started above.
    for (auto* call : {&achievements, &presents}) {
        auto failure = Failure(*call);
        if (GetParam().fails) {
            EXPECT_EQ(Platform::Core::Debug::MessageOf(failure), "ALREADY_RECEIVED");
        } else {
            // Fatal, so that GetResult is not asked of a task that failed.
            ASSERT_FALSE(failure) << Platform::Core::Debug::MessageOf(failure);
            EXPECT_EQ(call->GetResult().Granted.VirtualCurrencies.at("GD"), 100u);
        }
    }
    // Stands outside the loop because the argument must be the same whether the answer was read or
    // refused.
    EXPECT_EQ(Argument("ReceiveAchievementRewards"),
              json::parse(R"({"Rewards":[{"AchievementId":"a1","RewardId":"r1","StatisticsName":"GamePlayCount"}]})"));
    EXPECT_EQ(Argument("OpenPresentBoxes"), json::parse(R"({"PresentBoxIds":["instance-1","instance-2"]})"));
}

// "pending" is neither "ok" nor "error"; a wrapper that accepted nothing but "ok" would fail on
// it.
INSTANTIATE_TEST_SUITE_P(Statuses, RewardWrapperTest,
                         ::testing::Values(RewardCase{"ok", false}, RewardCase{"pending", false},
                                           RewardCase{"error", true}));

// Having nothing to claim does not suppress the request or the member: an empty array is sent.
TEST_F(CloudFunctionWrapperTest, NoTargetsStillSendAnEmptyRewardList) {
    Stub("ReceiveAchievementRewards", {{"Status", "ok"}, {"Result", "{}"}});
    Await(BackendAchievementAPI().ReceiveAchievementRewards(context, {}));
    EXPECT_EQ(Argument("ReceiveAchievementRewards"), json::parse(R"({"Rewards":[]})"));
}

TEST(CloudFunctionArgumentsTest, MembersKeepTheOrderTheyWereAddedIn) {
    SharedModels::PlayerRecord record;
    record.PlayerRole = SharedModels::PlayerRole::Survivor;
    CloudFunctionArguments nested;
    // B is added before A, so a builder that sorted its members by name would be caught by the
    // nested object too.
    nested.Int("B", 2).Text("A", "a");
    CloudFunctionArguments args;
    args.Text("QueueName", "q")
        .Bool("MatchId", true)
        .Record("BattleResult", SharedModels::BattleResult::Draw)
        .Object("Z", nested);
    args.Record("PlayerRecords", std::vector<SharedModels::PlayerRecord>{record}).TextList("Ids", {"x"});
    // Order is checked on the dumped text, because a parsed json object sorts its members and
    // would hide a change.
    auto text = args.Dump();
    // Cuts the text just before the records, whose many members would make a brittle literal. The
    // part that remains ends in the comma after "Z"; the records and ids are checked by value
    // below.
    EXPECT_EQ(text.substr(0, text.find("\"PlayerRecords\"")),
              R"({"QueueName":"q","MatchId":true,"BattleResult":"Draw","Z":{"B":2,"A":"a"},)");
    auto parsed = json::parse(text);
    EXPECT_EQ(parsed["PlayerRecords"][0]["PlayerRole"], "Survivor");
    EXPECT_EQ(parsed["Ids"], json::array({"x"}));
}

// A type of this test's own, so DrawLotteryAsync must take the cost as a template argument and not
// as one fixed type. The member names are the names that appear in the sent JSON.
struct PodCost {
    std::string CostType;
    std::string CostTypeDetail;
    std::int32_t CostAmount = 0;
};

TEST_F(CloudFunctionWrapperTest, ALotteryDrawSendsThePodCostAndReadsTheResultWhateverTheStatus) {
    // An error status together with a readable result: the wrapper returns the lottery state,
    // DrawnCount 3, and does not throw.
    Stub("DrawLottery", {{"Status", "error"}, {"Result", R"({"LotteryInfo":{"LotteryId":"spring","DrawnCount":3}})"}});
    auto response = Await(
        BackendDrawLotteryAPI().DrawLotteryAsync(context, "spring", "pod-10", PodCost{"VirtualCurrency", "TS", 300}));
    EXPECT_EQ(response.LotteryInfo.DrawnCount, 3);
    EXPECT_EQ(Argument("DrawLottery"), json::parse(R"({"LotteryId":"spring","LotteryPodId":"pod-10",
                                      "LotteryPodCost":{"CostType":"VirtualCurrency","CostTypeDetail":"TS","CostAmount":300}})"));
}

TEST_F(CloudFunctionWrapperTest, BattlePassAndShopCallsSendTheirArguments) {
    // This answer has no Result and an error status, and still the call completes and returns the
    // status to its caller.
    Stub("PurchaseBattlePassLevel", {{"Status", "error"}});
    Stub("ReceiveBattlePassRewards", {{"Status", "ok"}});
    Stub("InitializeBattlePass", {{"Status", "ok"}});
    Stub("PurchaseItem", {{"Status", "ok"}, {"Result", "{}"}});
    BackendBattlePassAPI pass;
    EXPECT_EQ(Await(pass.PurchaseBattlePassLevel(context, "pass-1", 3, 5, "TS", 200)).Status, "error");  // handed back
    // From 3, to 5 and price 200 all differ, so integers passed in the wrong order would show.
    EXPECT_EQ(Argument("PurchaseBattlePassLevel"),
              json::parse(R"({"BattlePassId":"pass-1","FromLevel":3,"ToLevel":5,"CurrencyType":"TS","Price":200})"));
    Await(pass.ReceiveBattlePassRewards(context, "pass-1", 4));
    EXPECT_EQ(Argument("ReceiveBattlePassRewards"), json::parse(R"({"BattlePassId":"pass-1","Level":4})"));
    Await(pass.InitializeBattlePass(context, "pass-1"));
    EXPECT_EQ(Argument("InitializeBattlePass"), json::parse(R"({"BattlePassId":"pass-1"})"));
    Await(BackendPurchaseItemAPI().PurchaseItem(context, "0.0.1", "GoldStore", "item", 200, "GD"));
    EXPECT_EQ(Argument("PurchaseItem"), json::parse(R"({"CatalogVersion":"0.0.1","StoreId":"GoldStore","ItemId":"item",
                                                                "Price":200,"VirtualCurrency":"GD"})"));
}

// The whole list of settings is the parameter itself, an array with no named member around it.
TEST_F(CloudFunctionWrapperTest, CharacterSettingsGoWholeThroughTheOlderScript) {
    RecordingHandler handler;
    auto registration = BackendAPI::RegisterHandler(handler);
    BackendCharacterSettingAPI settings;
    std::string upper = kAoi;
    // toupper is undefined for negative values, hence the step through unsigned char. The result
    // is the same id in another letter case.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    CharacterSetting aoi;
    aoi.CharacterId = upper;
    aoi.SkinId = kAoiSkin;
    aoi.IsSelected = true;
    auto stored = Await(settings.SetCharacterSettingAsync({aoi}));
    // Fatal, because the first element is read next.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].CharacterId, kAoi);  // as the backend keeps it
    EXPECT_TRUE(stored[0].IsSelected);
    // Takes the last request whatever its operation, where Argument() accepts ExecuteFunction
    // alone. Nothing else may be sent between the call and this line.
    auto sent = json::parse(transport->sent.back().body).at("FunctionParameter");
    // The id travels in the case the caller gave, while the stored copy checked above has the
    // backend's form. The skills left unset go out as an empty array.
    EXPECT_EQ(sent, json::parse(R"([{"CharacterId":")" + upper + R"(","SkinId":")" + kAoiSkin +
                                R"(","SkillIds":[],"IsSelected":true}])"));

    CharacterSetting unknown = aoi;
    unknown.CharacterId = kAoiSkin;
    // A refusal here ends the task with an exception, not with a status the caller has to look at.
    auto failure = Failure(settings.SetCharacterSettingAsync({unknown}));
    EXPECT_EQ(Platform::Core::Debug::MessageOf(failure), "unknown character");
    // The registered handler was told of neither call; the unknown character reaches the caller
    // alone.
    EXPECT_TRUE(handler.heard.empty());
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
