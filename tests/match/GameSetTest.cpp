/*
 * Plays a started match to its end once per upload outcome and checks that timing and reported
 * records are the same for each. The parameter supplies the answer of a fake backend function,
 * which also stores its argument, caller and call time. Subscriptions to the session and network
 * events stamp the later steps, and notice texts are gathered while the engine runs. The function
 * and the subscriptions must be in place before the game set is triggered, since the checks
 * afterwards read only what these callbacks recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/battle/world/InGameSituation.h"
#include "src/network/NetworkPlayer.h"
#include "src/ui/NotificationDialog.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::LogType;
using Platform::Reactive::Unit;
using Services::Backend::CloudFunctionAnswer;
using Services::Backend::CloudFunctionContext;
using Services::Backend::CloudFunctionError;

struct GameSetCase {
    const char* name;
    std::function<CloudFunctionAnswer(CloudFunctionContext&)> answer;
    const char* detail;  // what the notice and the log name; none for an accepted upload
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GameSetCase; failures then print the case name.
void PrintTo(const GameSetCase& c, std::ostream* os) { *os << c.name; }


// The game set from the situation's decision: "FinishBattle" after 1 s, the result and the
// clients' shut-down 3 s later, the host's own 3 s after that, whatever the upload answered.
class GameSetTest : public GameServerFixture, public ::testing::WithParamInterface<GameSetCase> {
protected:
    double Now() const { return engine->clock().Now(); }
};

TEST_P(GameSetTest, TheRoadRunsOnWhateverTheUploadAnswers) {
    StartGame();
    // A survivor who left after the players were fixed is still reported.
    peers[4].network->Shutdown();
    RunFrames(30);

    nlohmann::json arguments;
    std::string caller;
    double calledAt = -1;
    // The callback writes to locals by reference and records the call before it asks for the
    // answer, so a case that throws still leaves calledAt set.
    backend->Functions().RegisterFunction("FinishBattle", [&](CloudFunctionContext& context) {
        arguments = context.argument;
        caller = context.playerId;
        calledAt = Now();
        return GetParam().answer(context);
    });
    std::vector<double> clientsFinished;
    // Peer 0 is the host and peer 4 has already shut down, which leaves peers 1 to 3 and the three
    // finish times expected below.
    for (std::size_t i = 1; i < 4; ++i)
        subscriptions.Add(peers[i].Session()->OnSessionFinished().Subscribe([&](Unit) { clientsFinished.push_back(Now()); }));
    double hostDown = -1;
    subscriptions.Add(peers[0].network->OnShutdownAsObservable().Subscribe([&](Unit) { hostDown = Now(); }));

    double decided = Now();
    gameServer->Situation()->GameSet(SharedModels::BattleResult::KillerWin);
    std::vector<std::string> notices;
    // Notices are collected on every poll because a dialog may be gone by the end; one that stays
    // open is seen repeatedly, so equal texts are kept once.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto* dialog : Live<UI::NotificationDialog>()) {
                if (!dialog->titleText || !dialog->messageText) continue;
                auto text = dialog->titleText->text() + "|" + dialog->messageText->text();
                if (std::find(notices.begin(), notices.end(), text) == notices.end()) notices.push_back(text);
            }
            return hostDown >= 0;
        },
        1200));
    // Each step is measured from the one before: with the decision at 0 s, the call is due near 1
    // s, the clients near 4 s and the host near 7 s.
    EXPECT_NEAR(calledAt - decided, 1.0, 0.05);
    ASSERT_EQ(clientsFinished.size(), 3u);
    for (double at : clientsFinished) EXPECT_NEAR(at - calledAt, 3.0, 0.1);
    EXPECT_NEAR(hostDown - clientsFinished.front(), 3.0, 0.1);

    EXPECT_EQ(caller, peers[0].Id());
    EXPECT_EQ(arguments.at("StageId"), GameServerShippedStage);
    EXPECT_EQ(arguments.at("BattleResult"), "KillerWin");
    const auto& records = arguments.at("PlayerRecords");
    ASSERT_EQ(records.size(), peers.size());
    std::vector<std::string> reported;
    for (const auto& record : records) {
        std::string id = record.at("PlayerId");
        reported.push_back(id);
        EXPECT_EQ(record.at("Result"), id == peers[0].Id() ? "None" : "Dying") << id;
    }
    std::vector<std::string> expected;
    for (const auto& peer : peers) expected.push_back(peer.Id());
    // Sorting both lists makes record order irrelevant, while a missing, foreign or doubled player
    // still fails the comparison.
    std::sort(reported.begin(), reported.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected);
    if (GetParam().detail) {
        EXPECT_TRUE(log->Contains(std::string("response ") + GetParam().detail));
        // A failed call is also reported by the backend's own error handling.
        const auto expected = std::string("エラーが発生しました|ゲームを正しく終了できませんでした\n") + GetParam().detail;
        // rfind with position 0 matches only at the start, so a notice may carry more text after
        // the detail.
        EXPECT_EQ(std::count_if(notices.begin(), notices.end(), [&](const std::string& n) { return n.rfind(expected, 0) == 0; }), 1);
    } else {
        EXPECT_FALSE(log->Contains("response "));
        EXPECT_TRUE(notices.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Uploads, GameSetTest,
    ::testing::Values(GameSetCase{"Accepted", [](CloudFunctionContext&) { return CloudFunctionAnswer::Ok(); }, nullptr},
                      GameSetCase{"Refused", [](CloudFunctionContext&) { return CloudFunctionAnswer::Error("INVALID_BATTLE"); },
                                  "INVALID_BATTLE"},
                      // The call itself fails: the players still get their result and leave.
                      GameSetCase{"CallFails",
                                  [](CloudFunctionContext&) -> CloudFunctionAnswer {
                                      // A lambda that only throws would deduce void, hence its
                                      // explicit return type.
                                      throw CloudFunctionError("Broken", "the function broke");
                                  },
                                  ""}),
    [](const ::testing::TestParamInfo<GameSetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
