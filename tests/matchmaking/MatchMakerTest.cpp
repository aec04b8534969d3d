/*
 * Runs a MatchMaker against a fake matchmaking service and checks what it sends, when it sends it
 * and how a run ends. A test starts or joins a ticket, changes that ticket in the service and
 * steps frames until a matched or cancelled notification arrives. The notifications fill two lists
 * in the test class, and these lists tell the tests that a run is over and how it ended. Intervals
 * are measured on the frame clock, in simulated seconds, so the minute-long waits need no real
 * waiting.
 */
#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "src/matchmaking/MatchMaker.h"
#include "tests/matchmaking/MatchMakingFixture.h"

namespace Orvik::MatchMaking::Testing {
namespace {

using nlohmann::json;
using Platform::Backend::BackendErrorCode;

class MatchMakerTest : public MatchMakingFixture {
protected:
    void SetUp() override {
        // The fixture goes first because it creates the service, the transport and the queue that
        // the runs depend on.
        MatchMakingFixture::SetUp();
        matchMaker = std::make_shared<MatchMaker>(Player("PQR", "Kai"));
        subscriptions.push_back(matchMaker->OnMatched().Subscribe([this](auto session) {
            matched.push_back(session);
            // Sampled inside the callback, because by the time a test looks at the matchmaker the
            // run may already have been closed.
            runningWhenHeard = matchMaker->IsRunning();
        }));
        subscriptions.push_back(matchMaker->OnCancelled().Subscribe([this](auto session) {
            cancelled.push_back(session);
            runningWhenHeard = matchMaker->IsRunning();
        }));
    }
    void TearDown() override {
        // The callbacks capture this and read matchMaker, so they are disposed before the
        // matchmaker is released and before the engine goes.
        for (auto& subscription : subscriptions) subscription->Dispose();
        matchMaker.reset();
        MatchMakingFixture::TearDown();
    }
    // Starts as killer and answers the ticket id.
    std::string Start() {
        auto ticket = Await(matchMaker->StartMatchMaking(queue, true, std::nullopt));
        EXPECT_TRUE(ticket.has_value());
        // An ASSERT cannot be used in a function that returns a value, so a missing ticket is
        // recorded by the EXPECT and answered as an empty id instead of reading an empty optional.
        return ticket ? ticket->Id() : std::string();
    }
    // The ticket's creator and a survivor who joined it.
    void AddSurvivor(const std::string& ticketId, const std::string& id) {
        // The entity id is "E" + id, the form the fixture gives to logged-in players: "P2" joins
        // as entity "EP2".
        service->tickets.at(ticketId).members.push_back(
            {{"Entity", {{"Id", "E" + id}, {"Type", "title_player_account"}}},
             {"Attributes",
              {{"DataObject", {{"PlayFabId", id}, {"Role", {{"Survivor", 1}}}, {"DisplayName", "Sam"}, {"Rank", 0}}}}}});
    }
    // True after either outcome, so a wait also stops when the run ends the wrong way; the test
    // then looks at which list was filled.
    bool Ended() const { return !matched.empty() || !cancelled.empty(); }

    std::shared_ptr<MatchMaker> matchMaker;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    std::vector<std::shared_ptr<MatchMakingSession>> matched;
    std::vector<std::shared_ptr<MatchMakingSession>> cancelled;
    // Keeps the value of the latest notification. It starts as false, so true proves that a
    // notification came while the run was still on.
    bool runningWhenHeard = false;
};

// Upper bound of 3600 frames for a wait, so that a condition which is never met fails the test
// instead of hanging it.
constexpr int kFrames = 60 * 60;

TEST_F(MatchMakerTest, StaleTicketsAreCancelledOneByOneBeforeTheNewOne) {
    // Tickets are listed by entity id, so the key is "EPQR" and not the player id "PQR".
    service->ticketsOfEntity["EPQR"] = {"old-1", "old-2"};
    Start();
    std::vector<std::string> order;
    // A body without a TicketId adds an empty string, which is why the list and create entries
    // below end in a space.
    for (const auto& request : service->requests) order.push_back(request.operation + " " + request.body.value("TicketId", ""));
    EXPECT_EQ(order, (std::vector<std::string>{"ListMatchmakingTicketsForPlayer ", "CancelMatchmakingTicket old-1",
                                               "CancelMatchmakingTicket old-2", "CreateMatchmakingTicket "}));
    EXPECT_EQ(logs->Count("Remove existing ticket: old-"), 2);
    EXPECT_TRUE(matchMaker->IsRunning());
}

TEST_F(MatchMakerTest, PollsThreeSecondsAfterTheStartThenEverySixUntilMatched) {
    // Taken before the start, so the first interval also contains the frames that the list and
    // create requests needed.
    double started = clock->Now();
    auto ticketId = Start();
    // The match is arranged only after the third poll, so the fourth is the first one that can see
    // it.
    ASSERT_TRUE(RunUntil([&] { return service->Requests("GetMatchmakingTicket").size() == 3; }, kFrames));
    AddSurvivor(ticketId, "P2");
    // Team names follow the order of the members: the creator gets red, and the survivor added
    // second gets blue.
    service->Match(ticketId, {"red", "blue"});
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, kFrames));

    auto polls = ArrivalTimes("GetMatchmakingTicket");
    ASSERT_EQ(polls.size(), 4u);
    const double frame = clock->FrameDelta();
    // Polls can only happen on frames and requests need frames to arrive, hence the tolerance of
    // three frames. Arrivals at about 3, 9, 15 and 21 seconds after the start satisfy both checks.
    EXPECT_NEAR(polls[0] - started, 3.0, 3 * frame);
    for (std::size_t i = 1; i < polls.size(); ++i) EXPECT_NEAR(polls[i] - polls[i - 1], 6.0, 3 * frame) << i;

    ASSERT_EQ(matched.size(), 1u);
    EXPECT_TRUE(cancelled.empty());
    auto session = matched[0];
    EXPECT_TRUE(session->IsMatched());
    EXPECT_TRUE(session->IsHost());
    EXPECT_EQ(session->RoomId(), service->tickets.at(ticketId).matchId);
    ASSERT_EQ(session->Players().size(), 2u);
    EXPECT_EQ(session->Players()[1]->TeamId, "blue");
    EXPECT_EQ(matchMaker->Me()->BackendId(), "PQR");
    EXPECT_EQ(matchMaker->KillerPlayerId(), "PQR");
    EXPECT_TRUE(runningWhenHeard) << "subscribers hear of the end before the run is over";
    EXPECT_FALSE(matchMaker->IsRunning());
    EXPECT_TRUE(logs->Contains("<color='#88FF88'>Matched</color> You are <color='#FFFF00'>Killer</color>"));
    // At sixty frames a second this is twenty seconds, enough for three more polls if the loop
    // were still going.
    RunFrames(60 * 20);
    EXPECT_EQ(service->Requests("GetMatchmakingTicket").size(), 4u) << "a matched ticket is read no more";
}

TEST_F(MatchMakerTest, LinesOfOneTicketShareTheColourAndId) {
    auto ticketId = Start();
    // "PQR": 'P' 0x50, 'Q' 0x51, 'R' 0x52, each doubled.
    std::string digits;
    // The log tag is the ticket id in lower case without its dashes. The cast is needed because
    // std::tolower is undefined for negative char values.
    for (char c : ticketId) {
        if (c != '-') digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The doubled codes are 0xA0, 0xA2 and 0xA4, which make up the colour #A0A2A4.
    EXPECT_TRUE(logs->Contains("[<color='#A0A2A4'>" + digits + "</color>] Start MatchMaking Rank:0 NormalMatch TicketId(" +
                               ticketId + ")"));
}

TEST_F(MatchMakerTest, AnUnknownStatusKeepsPolling) {
    auto ticketId = Start();
    // An unknown status is no end state, so the run has to go on to a second poll.
    service->SetStatus(ticketId, "Shuffling");
    ASSERT_TRUE(RunUntil([&] { return service->Requests("GetMatchmakingTicket").size() == 2; }, kFrames));
    EXPECT_TRUE(matchMaker->IsRunning());
    // Set in the service and not through the matchmaker, so the run learns of the cancellation
    // from its next poll.
    service->SetStatus(ticketId, "Canceled");
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, kFrames));
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_TRUE(cancelled[0]->IsCancelled());
    EXPECT_TRUE(logs->Contains("<color='#FF8888'>Cancelled</color>"));
    EXPECT_FALSE(matchMaker->IsRunning());
}

TEST_F(MatchMakerTest, AStartWhileRunningSendsNothing) {
    auto first = matchMaker->StartMatchMaking(queue, true, std::nullopt);
    // Stops as soon as the run counts as started, while the creation is still on its way and there
    // is no ticket to hand out.
    RunUntil([&] { return matchMaker->IsRunning(); }, 60);
    auto again = Await(matchMaker->StartMatchMaking(queue, false, std::nullopt));
    EXPECT_FALSE(again.has_value()) << "the first ticket is still being created";
    auto ticket = Await(first);
    // With the ticket created, a further start answers the ticket of the current run, even though
    // it asks for the other role, and no second creation is sent.
    EXPECT_EQ(Await(matchMaker->StartMatchMaking(queue, false, std::nullopt)), ticket);
    EXPECT_EQ(service->Requests("CreateMatchmakingTicket").size(), 1u);
}

TEST_F(MatchMakerTest, CancelReturnsOnceThePollingHasEnded) {
    auto ticketId = Start();
    // At sixty frames a second this is four seconds: the first poll, due at three, is over and the
    // run is waiting for the next.
    RunFrames(60 * 4);
    auto cancel = matchMaker->CancelMatchMaking();
    bool cancelledBeforeReturn = false;
    // The flag is refreshed at each check until the task completes, so it ends with what was true
    // at the last check before completion. A notification first seen together with the completion
    // would leave it false.
    ASSERT_TRUE(RunUntil([&] {
        if (cancel.IsCompleted()) return true;
        cancelledBeforeReturn = !cancelled.empty();
        return false;
    }, kFrames));
    EXPECT_FALSE(cancel.IsFaulted());
    EXPECT_TRUE(cancelledBeforeReturn);
    EXPECT_EQ(cancelled.size(), 1u);
    EXPECT_FALSE(matchMaker->IsRunning());
    EXPECT_EQ(service->tickets.at(ticketId).status, "Canceled");
    // Idle: nothing to cancel.
    auto sent = service->requests.size();
    Await(matchMaker->CancelMatchMaking());
    EXPECT_EQ(service->requests.size(), sent);
}

TEST_F(MatchMakerTest, ACancelledWaitEndsTheCancelButNotTheRun) {
    Start();
    Platform::Async::CancellationTokenSource source;
    auto cancel = matchMaker->CancelMatchMaking(source.Token());
    // Half a second at sixty frames a second: the first poll is still to come, so the run cannot
    // have ended and the cancel is still waiting.
    RunFrames(30);
    source.Cancel();
    auto failure = Failure(std::move(cancel));
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), Platform::Async::OperationCanceledException);
    // The token ended only the caller's wait. The run still reaches its own end and tells its
    // subscribers once.
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, kFrames));
    EXPECT_EQ(cancelled.size(), 1u);
}

// A failure of the service while the ticket is followed ends the run like a cancel: the owner hears
// of it, the ticket goes, and the matchmaker is idle again.
TEST_F(MatchMakerTest, AFailureWhileFollowingTheTicketEndsTheRun) {
    struct Case {
        const char* what;
        // Called after the ticket was created and before its first poll, so the failure meets the
        // run while it follows the ticket.
        std::function<void(const std::string& ticketId)> arrange;
    };
    std::vector<Case> cases{
        {"a refused ticket read", [&](const std::string&) { service->Refuse("GetMatchmakingTicket", BackendErrorCode::ServiceBusy); }},
        {"a refused match read",
         [&](const std::string& ticketId) {
             // The ticket has to be matched first, because the match is read once a ticket read
             // has reported it.
             service->Match(ticketId);
             service->Refuse("GetMatch", BackendErrorCode::InvalidParams);
         }},
        {"a match without the own entity",
         [&](const std::string& ticketId) {
             auto matchId = service->Match(ticketId);
             // Member 0 is the ticket's creator, the player itself. With another entity id the
             // player cannot be found in the match.
             service->matches[matchId]["Members"][0]["Entity"]["Id"] = "Esomeone";
         }},
        {"malformed attributes in the match",
         [&](const std::string& ticketId) {
             auto matchId = service->Match(ticketId);
             // Rank is a required attribute, so reading this member throws.
             service->matches[matchId]["Members"][0]["Attributes"]["DataObject"].erase("Rank");
         }},
        {"a match without a killer",
         [&](const std::string& ticketId) {
             auto matchId = service->Match(ticketId);
             // The only member becomes a survivor, which leaves nobody to be the killer.
             service->matches[matchId]["Members"][0]["Attributes"]["DataObject"]["Role"] = {{"Survivor", 1}};
         }},
    };
    // The same matchmaker goes through the cases in turn, so each case also shows that the failure
    // before it left the matchmaker able to start again. Lists and requests are emptied to make
    // the counts concern one case.
    for (const auto& c : cases) {
        matched.clear();
        cancelled.clear();
        service->requests.clear();
        auto ticketId = Start();
        c.arrange(ticketId);
        ASSERT_TRUE(RunUntil([&] { return Ended(); }, kFrames)) << c.what;
        EXPECT_TRUE(matched.empty()) << c.what;
        EXPECT_EQ(cancelled.size(), 1u) << c.what;
        EXPECT_FALSE(matchMaker->IsRunning()) << c.what;
        auto cancels = service->Requests("CancelMatchmakingTicket");
        ASSERT_EQ(cancels.size(), 1u) << c.what;
        EXPECT_EQ(cancels[0].body["TicketId"], ticketId) << c.what;
    }
}

TEST_F(MatchMakerTest, AFailedCreationLeavesTheMatchMakerIdle) {
    service->Refuse("CreateMatchmakingTicket", BackendErrorCode::InvalidParams);
    auto failure = Failure(matchMaker->StartMatchMaking(queue, true, std::nullopt));
    ASSERT_TRUE(failure);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the message begins with "Failed ".
    EXPECT_EQ(Platform::Core::Debug::MessageOf(failure).rfind("Failed ", 0), 0u);
    EXPECT_FALSE(matchMaker->IsRunning());
    // Subscribers are told although no ticket was ever made, so an owner who waits for the
    // notification still gets one.
    EXPECT_EQ(cancelled.size(), 1u);
    Await(matchMaker->CancelMatchMaking());
    EXPECT_TRUE(service->Requests("CancelMatchmakingTicket").empty());
    // A new start runs normally.
    service->requests.clear();
    Start();
    EXPECT_EQ(service->Requests("CreateMatchmakingTicket").size(), 1u);
}

TEST_F(MatchMakerTest, ACancelDuringCreationCancelsTheNewTicket) {
    auto start = matchMaker->StartMatchMaking(queue, true, std::nullopt);
    // The run counts as started before its ticket exists, so the cancel below has a run to end but
    // no ticket id yet.
    ASSERT_TRUE(RunUntil([&] { return matchMaker->IsRunning(); }, 60));
    auto cancel = matchMaker->CancelMatchMaking();
    // The start still answers its ticket despite the cancel, which lets the test look up that
    // ticket's status in the service.
    auto ticket = Await(std::move(start));
    Await(std::move(cancel));
    ASSERT_TRUE(ticket.has_value());
    EXPECT_EQ(service->tickets.at(ticket->Id()).status, "Canceled");
    EXPECT_EQ(cancelled.size(), 1u);
    EXPECT_FALSE(matchMaker->IsRunning());
}

TEST_F(MatchMakerTest, AMemberFollowsAndCanCancelTheJoinedTicket) {
    // The leader exists only as a ticket in the service; no second matchmaker runs for it.
    auto leader = service->AddTicket("NormalMatch", {{"Entity", {{"Id", "ELEAD"}, {"Type", "title_player_account"}}},
                                                     {"Attributes",
                                                      {{"DataObject",
                                                        {{"PlayFabId", "LEAD"}, {"Role", {{"Killer", 1}}}, {"DisplayName", "Lee"}, {"Rank", 0}}}}}});
    double started = clock->Now();
    Await(matchMaker->JoinMatchMaking(queue, leader, std::nullopt));
    EXPECT_TRUE(matchMaker->IsRunning());
    EXPECT_EQ(matchMaker->CurrentTicket(), MatchMakingTicket("NormalMatch", leader));
    ASSERT_TRUE(RunUntil([&] { return !service->Requests("GetMatchmakingTicket").empty(); }, kFrames));
    EXPECT_NEAR(ArrivalTimes("GetMatchmakingTicket")[0] - started, 3.0, 4 * clock->FrameDelta());

    auto cancel = matchMaker->CancelMatchMaking();
    ASSERT_TRUE(RunUntil([&] { return cancel.IsCompleted(); }, kFrames));
    EXPECT_FALSE(cancel.IsFaulted());
    auto cancels = service->Requests("CancelMatchmakingTicket");
    ASSERT_EQ(cancels.size(), 1u);
    // The request names the leader's ticket but carries the member's own entity token.
    EXPECT_EQ(cancels[0].body["TicketId"], leader);
    EXPECT_EQ(cancels[0].entityToken, "token-PQR");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_FALSE(cancelled[0]->IsHost());
}

TEST_F(MatchMakerTest, AMemberReachesTheLeadersMatchAsSurvivor) {
    auto leader = service->AddTicket("NormalMatch", {{"Entity", {{"Id", "ELEAD"}, {"Type", "title_player_account"}}},
                                                     {"Attributes",
                                                      {{"DataObject",
                                                        {{"PlayFabId", "LEAD"}, {"Role", {{"Killer", 1}}}, {"DisplayName", "Lee"}, {"Rank", 0}}}}}});
    Await(matchMaker->JoinMatchMaking(queue, leader, std::nullopt));
    // The ticket has two members by now: the leader as killer and PQR, who joined as survivor.
    service->Match(leader);
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, kFrames));
    ASSERT_EQ(matched.size(), 1u);
    // The killer is taken from the roles in the match, and the answer is the player id "LEAD", not
    // the entity id "ELEAD".
    EXPECT_EQ(matchMaker->KillerPlayerId(), "LEAD");
    EXPECT_EQ(matchMaker->Me()->Role, MatchMakingPlayer::PlayerRole::Survivor);
    EXPECT_FALSE(matched[0]->IsHost());
}

}  // namespace
}  // namespace Orvik::MatchMaking::Testing
