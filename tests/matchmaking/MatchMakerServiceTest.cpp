/*
 * Runs MatchMaker objects against a backend service in the same process, through login, ticket,
 * match and cancel. SetUp joins the service, the transport and the queue, and gives the service a
 * clock that follows the engine's, so running frames moves both the polling and the matching on. A
 * test logs a player in, builds a MatchMaker on that session, subscribes to its events and then
 * awaits calls or runs frames. Transport and credentials are process-wide settings, which TearDown
 * clears before the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "src/matchmaking/MatchMaker.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::MatchMaking::Testing {
namespace {

namespace Service = Orvik::Services::Backend;

std::string SeedFolder() {
    // Unset and empty count the same: both fall back to the assets folder of the source tree. With
    // the variable at "/data" the result is "/data/services".
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

// Matchmakers of several players against the backend service in process, whose clock is the
// engine's: its matcher sees the same seconds the polling waits.
class MatchMakerServiceTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
        Service::BackendServiceOptions options;
        options.dataDir = serviceDir_.path();
        options.seedDir = SeedFolder();
        options.clock = [this] {
            // Service time is a fixed start plus the engine's seconds in milliseconds, so 1.5
            // seconds of engine time add 1500. It doesn't follow the wall clock, and a long wait
            // passes as fast as frames can be run.
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(1767225600000) +
                                                         std::chrono::milliseconds(static_cast<std::int64_t>(clock->Now() * 1000)));
        };
        service_ = std::make_unique<Service::BackendService>(options);
        Platform::Backend::BackendSettings::SetTitleId("ORVIK");
        Platform::Backend::BackendClientAPI::ForgetAllCredentials();
        Platform::Backend::BackendSettings::SetTransport(std::make_shared<Platform::Backend::ServiceBackendTransport>(*service_));
        // Two users are enough for a match, so a killer and a survivor can meet, while a player
        // alone keeps an open ticket that can be replaced or cancelled.
        queue = MatchMakingQueue::FromJson(
            R"({"queueName":"DebugMatch","minUsers":2,"maxUsers":5,"maxTeamMembers":4,"timeOutInSeconds":60})", "DebugMatch");
    }
    void TearDown() override {
        // The order matters: the engine goes while the transport and service still exist, the
        // transport is let go before the service it was built on, and the service goes before the
        // base fixture, whose clock it reads.
        engine.reset();
        Platform::Backend::BackendSettings::SetTransport(nullptr);
        Platform::Backend::BackendClientAPI::ForgetAllCredentials();
        service_.reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }
    std::shared_ptr<const Authentication::BackendSession> Login(const std::string& customId) {
        Platform::Backend::LoginWithCustomIdRequest request;
        request.CustomId = customId;
        // The login makes the account itself, so a test can use a new id without seeding a player
        // for it.
        request.CreateAccount = true;
        auto login = Await(Platform::Backend::BackendClientAPI::LoginWithCustomId(request));
        EXPECT_TRUE(login.Succeeded());
        return std::make_shared<const Authentication::BackendSession>(login.Result);
    }

    std::shared_ptr<const MatchMakingQueue> queue;

private:
    // Declared before service_, so the folder is destroyed after the service that keeps its data
    // there.
    Orvik::Testing::TempDir serviceDir_;
    std::unique_ptr<Service::BackendService> service_;
};

TEST_F(MatchMakerServiceTest, AKillerAndASurvivorMeetInOneRoom) {
    auto killer = std::make_shared<MatchMaker>(Login("killer"));
    auto survivor = std::make_shared<MatchMaker>(Login("survivor"));
    std::vector<std::shared_ptr<MatchMakingSession>> sessions;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    for (auto* matchMaker : {&killer, &survivor}) {
        // Subscribed before either search starts, so no event can be missed. Both matchmakers add
        // to the same vector, in whatever order their matches arrive.
        subscriptions.push_back((*matchMaker)->OnMatched().Subscribe([&](auto session) { sessions.push_back(session); }));
        subscriptions.push_back((*matchMaker)->OnCancelled().Subscribe([&](auto) { ADD_FAILURE() << "cancelled"; }));
    }
    Await(killer->StartMatchMaking(queue, true, std::nullopt));
    Await(survivor->StartMatchMaking(queue, false, std::nullopt));
    // An assertion that ends the test, because the lines below index both sessions.
    ASSERT_TRUE(RunUntil([&] { return sessions.size() == 2; }, 60 * 60));

    EXPECT_FALSE(sessions[0]->RoomId().empty());
    EXPECT_EQ(sessions[0]->RoomId(), sessions[1]->RoomId());
    // The two flags add up as 0 or 1 each, so the sum is 1 whichever session arrived first.
    EXPECT_EQ(sessions[0]->IsHost() + sessions[1]->IsHost(), 1) << "the killer alone hosts";
    EXPECT_EQ(killer->KillerPlayerId(), killer->PlayerSession()->BackendId());
    EXPECT_EQ(survivor->KillerPlayerId(), killer->PlayerSession()->BackendId());
    EXPECT_EQ(survivor->Me()->Role, MatchMakingPlayer::PlayerRole::Survivor);
    for (const auto& session : sessions) EXPECT_EQ(session->Players().size(), 2u);
    // The handlers refer to locals of this test, so they are detached before those go.
    for (auto& subscription : subscriptions) subscription->Dispose();
}

TEST_F(MatchMakerServiceTest, ANewRunClearsThePlayersOldTicketAndACancelEndsIt) {
    auto player = Login("alone");
    auto first = std::make_shared<MatchMaker>(player);
    // This ticket is left open on purpose of the second run: both matchmakers share one session,
    // so the second finds it as the player's own.
    auto old = Await(first->StartMatchMaking(queue, true, std::nullopt));
    ASSERT_TRUE(old.has_value());

    // Capturing starts after the first run, so the message looked for below comes from the second.
    Platform::Core::LogCapture logs;
    auto second = std::make_shared<MatchMaker>(player);
    int cancelled = 0;
    auto subscription = second->OnCancelled().Subscribe([&](auto) { ++cancelled; });
    auto ticket = Await(second->StartMatchMaking(queue, true, std::nullopt));
    EXPECT_TRUE(logs.Contains("Remove existing ticket: " + old->Id()));
    // Comparing the whole list shows both that the old ticket is gone and that the new one is
    // there.
    EXPECT_EQ(Await(second->GetMatchmakingTicket(*queue)), (std::vector<std::string>{ticket->Id()}));

    Await(second->CancelMatchMaking());
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(Await(second->GetMatchmakingTicket(*queue)).empty());
    // A cancelled ticket leaves the player's list, but its record can still be fetched by id with
    // the reason.
    auto record = Await(second->Api().FetchTicketStatus(*ticket));
    EXPECT_EQ(record.Status, "Canceled");
    EXPECT_EQ(record.CancellationReasonString, "Requested");
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::MatchMaking::Testing
