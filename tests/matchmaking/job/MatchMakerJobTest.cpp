/*
 * Runs matchmaking jobs and checks what they publish, log and leave behind. The tests share one
 * pattern: add a client, create or start its job through the fixture, let frames run until the job
 * has joined or gone, then compare the fixture's records, the recorded backend requests, the log
 * and the client's network. The DebugSingle queue yields no ticket and hosts its own room, while
 * DebugMatch yields a ticket and has to be polled. Session state is read inside In, in the context
 * of the client that owns it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/core/Debug.h"
#include "platform/math/Random.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikServer.h"
#include "tests/matchmaking/job/MatchMakerJobTestFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {
namespace {

using MatchMaking::MatchMakerJob;

class MatchMakerJobTest : public MatchMakerJobTestFixture {
protected:
    // Counts ExecuteFunction calls by the FunctionName in their body; a body without that field
    // reads as an empty name and is not counted.
    int HeartbeatCount() const {
        int count = 0;
        for (const auto& body : transport->Bodies("ExecuteFunction"))
            if (body.value("FunctionName", "") == "Heartbeat") ++count;
        return count;
    }
    std::size_t Sent(const std::string& operation) const { return transport->Bodies(operation).size(); }
    // An operation with Matchmaking in its name counts, such as CancelMatchmakingTicket. GetMatch
    // lacks that word, so it is compared by its full name.
    std::size_t MatchmakingRequests() const {
        std::size_t count = 0;
        for (const auto& request : transport->sent)
            if (request.operation.find("Matchmaking") != std::string::npos || request.operation == "GetMatch") ++count;
        return count;
    }
    static bool IsFiveDigits(const std::string& id) {
        if (id.size() != 5) return false;
        // The cast is needed because std::isdigit is undefined for a negative char. With the
        // length check above, "00420" passes while "420" and "42a10" do not.
        for (char c : id)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    }
    // The client's one-user room, prepared and with its own player resolved.
    void StartAlone(int client) {
        // A finished start does not yet mean a joined room, so the join is awaited separately
        // below. The ASSERT_TRUE leaves only this helper, not the test that called it.
        auto start = Start(client, "DebugSingle", true);
        EXPECT_FALSE(Await(start).has_value());
        ASSERT_TRUE(RunUntil(
            [&] {
                return records[client].joinedRoom == 1 && NetworkOf(client) &&
                       In(client, [&] { return NetworkOf(client)->Session()->Me() != nullptr; });
            },
            1200));
    }
};

TEST_F(MatchMakerJobTest, AOneUserQueueHostsAFiveDigitRoomWithoutAnyTicket) {
    AddClient("Solo");
    StartAlone(0);
    EXPECT_EQ(HeartbeatCount(), 1);
    EXPECT_EQ(MatchmakingRequests(), 0u);
    auto* network = NetworkOf(0);
    In(0, [&] {
        EXPECT_TRUE(network->IsServer());
        EXPECT_TRUE(IsFiveDigits(network->Session()->RoomId())) << network->Session()->RoomId();
        // The stage is drawn from the regular set when none was asked for, and set before the join.
        EXPECT_FALSE(network->Session()->StageId.Get().ToString().empty());
    });
    // This value was captured inside the join callback, so it shows that the stage was already set
    // at that moment; the check above only sees the stage as it is now.
    EXPECT_FALSE(records[0].stageAtJoin.empty());
    // Replayed to a screen that subscribes after the start returned.
    EXPECT_EQ(records[0].matched, 1);
    EXPECT_EQ(records[0].joinedRoom, 1);
    EXPECT_EQ(records[0].statuses, std::vector<std::string>{MatchMakerJob::MatchedStatus});
    EXPECT_TRUE(log->Contains("Try to connect to room: " + In(0, [&] { return network->Session()->RoomId(); })));
}

TEST_F(MatchMakerJobTest, ASecondJobDestroysItselfAndLeavesTheFirstCurrent) {
    AddClient();
    // NewJob stores each job in the same slot, so jobs[0] refers to the second job by the time it
    // is checked, and the first is reachable only through this pointer and Live.
    auto* first = NewJob(0);
    auto* second = NewJob(0);
    RunFrames(1);
    EXPECT_EQ(Live(0), first);
    EXPECT_FALSE(jobs[0]) << "the second job is gone";
    (void)second;
}

TEST_F(MatchMakerJobTest, CancellingAOneUserJobLogsTheMissingMatchMakerAndStillFinishes) {
    AddClient();
    StartAlone(0);
    // Held as a Ref because it is tested after the network object is destroyed; a raw pointer
    // would still look non-null then.
    Platform::Core::Ref<Network::OrvikNetwork> network = NetworkOf(0);
    AwaitIn(0, [&] { return Live(0)->Cancel(); });
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Warning, "Failed to cancel match making"));
    RunFrames(2);
    EXPECT_EQ(Live(0), nullptr);
    EXPECT_FALSE(network) << "the room is shut down";
    // One's own cancel is no network abort.
    EXPECT_EQ(records[0].aborted, 0);
    EXPECT_FALSE(HasNotice(0, "エラー: シャットダウンされました"));
}

TEST_F(MatchMakerJobTest, ARoomNameAnotherSessionHoldsDrawsAnotherName) {
    AddClient();
    AddClient();
    // Both draw the same first name: the first client's room holds it.
    In(0, [] { Platform::Math::Random::InitState(4242); });
    StartAlone(0);
    const auto taken = In(0, [&] { return NetworkOf(0)->Session()->RoomId(); });
    // The seed is repeated right before this client starts, so that its first draw gives the name
    // that is already in use.
    In(1, [] { Platform::Math::Random::InitState(4242); });
    StartAlone(1);
    const auto drawn = In(1, [&] { return NetworkOf(1)->Session()->RoomId(); });
    EXPECT_NE(drawn, taken);
    EXPECT_TRUE(IsFiveDigits(drawn));
    // The differing names alone could come from different draws; this line proves that the
    // collision took place and was answered with a new draw.
    EXPECT_TRUE(log->Contains("Room name taken: " + taken));
    EXPECT_TRUE(Notices(1).empty());
}

TEST_F(MatchMakerJobTest, CancellingWhilePollingEndsWithTheNotFoundStatus) {
    AddClient();
    auto start = Start(0, "DebugMatch", true);
    ASSERT_TRUE(Await(start).has_value());
    Advance(1.0);
    auto cancel = In(0, [&] { return Live(0)->Cancel(); });
    Await(cancel);
    EXPECT_EQ(records[0].canceled, 1);
    // An assertion rather than an expectation, since calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(records[0].statuses.empty());
    EXPECT_EQ(records[0].statuses.back(), MatchMakerJob::NotFoundStatus);
    EXPECT_EQ(Sent("CancelMatchmakingTicket"), 1u);
    RunFrames(2);
    EXPECT_EQ(Live(0), nullptr);
    EXPECT_EQ(records[0].matched, 0);
}

TEST_F(MatchMakerJobTest, AStageThatCannotBeChosenCancelsTheRoomInsteadOfLeavingItOpen) {
    AddClient();
    auto start = Start(0, "DebugSingle", true, "no-such-stage");
    // The missing ticket says nothing about the stage, as a good one-user start has none either.
    // The failure shows in the job's disappearance and the log.
    EXPECT_FALSE(Await(start).has_value());
    ASSERT_TRUE(RunUntil([&] { return Live(0) == nullptr; }, 600));
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, "Failed to select stage"));
    EXPECT_EQ(records[0].joinedRoom, 0);
    EXPECT_EQ(records[0].aborted, 0);
    RunFrames(2);
    EXPECT_EQ(In(0, [] { return Network::OrvikNetwork::Current(); }), nullptr);
}

TEST_F(MatchMakerJobTest, ARequestedStageIsSetAsAsked) {
    AddClient();
    // The room's stage is compared as text, so this literal must be written just as ToString
    // prints it.
    const std::string stage = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";
    auto start = Start(0, "DebugSingle", false, stage, 0);
    Await(start);
    ASSERT_TRUE(RunUntil([&] { return records[0].joinedRoom == 1; }, 1200));
    In(0, [&] {
        EXPECT_EQ(NetworkOf(0)->Session()->StageId.Get().ToString(), stage);
        EXPECT_EQ(NetworkOf(0)->Session()->StageVariation.Get(), 0);
    });
}

TEST_F(MatchMakerJobTest, ARoomThatCannotBeJoinedShowsTheErrorAndFinishesTheJob) {
    AddClient();
    auto* job = NewJob(0);
    auto queue = Queue(0, "DebugMatch");
    // Skips the search: the session is built by hand with a match id that has no host, and the
    // connection step is called directly.
    auto connect = In(0, [&] {
        auto session = std::make_shared<MatchMaking::MatchMakingSession>(Session(0), queue, false);
        session->SetMatchId("room-nobody-hosts");
        return job->ConnectToRoom(queue, session, CharacterWithSkin());
    });
    // Polled until complete, so that the fault can be read from the task as a plain value.
    ASSERT_TRUE(RunUntil([&] { return connect.IsCompleted(); }, 60 * 60));
    EXPECT_TRUE(connect.IsFaulted());
    EXPECT_TRUE(HasNotice(0, "エラー: ルームへの接続に失敗しました"));
    RunFrames(2);
    EXPECT_EQ(Live(0), nullptr);
    EXPECT_EQ(records[0].joinedRoom, 0);
    // The barrier went with the attempt.
    EXPECT_TRUE(AppOf(0)->ActiveLoadingBarriers().empty());
}

}  // namespace
}  // namespace Orvik::Testing
