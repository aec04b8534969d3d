#include <gtest/gtest.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "src/login/session/BackendSession.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "tests/matchmaking/room/BattleMatchMakingRoomFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Testing {
namespace {

class BattleMatchMakingRoomLifetimeTest : public BattleMatchMakingRoomTest {
protected:
    // How many of the survivor's reads of the killer's profile have gone out.
    int SurvivorsReadsOfTheKiller() {
        const auto& ticket = Session(Survivor)->SessionTicket();
        int reads = 0;
        for (const auto& request : transport->sent) {
            if (request.operation != "GetUserReadOnlyData" || request.body.find(PlayerId(Killer)) == std::string::npos) continue;
            for (const auto& [name, value] : request.headers)
                if (value == ticket) ++reads;
        }
        return reads;
    }
    // The room of the survivor goes at once, as the trip home after the host left takes it, and
    // the survivor goes home.
    void SurvivorLeavesTheRoom() {
        In(Survivor, [&] {
            Platform::Core::Object::DestroyImmediate(Presenter(Survivor)->gameObject());
            App::LoadMainScene(std::string(Boot::HomeSceneAddress)).Forget();
        });
    }
};

// A host who leaves as the room opens sends every client home while the slots' profiles are read.
TEST_F(BattleMatchMakingRoomLifetimeTest, TheHostLeavingDuringTheSlotReadsEndsTheRoomsFlows) {
    auto killer = Start(Killer, "DebugMatch", true);
    auto survivor = Start(Survivor, "DebugMatch", false);
    ASSERT_TRUE(Await(killer) && Await(survivor));
    ASSERT_TRUE(RunUntil([&] { return records[Killer].joinedRoom == 1 && records[Survivor].joinedRoom == 1; }, 60 * 40));
    const int before = SurvivorsReadsOfTheKiller();
    for (int client : {Killer, Survivor}) In(client, [&] { jobs[static_cast<std::size_t>(client)]->NotifyJoinedRoom(); });
    ASSERT_TRUE(RunUntil([&] { return Presenter(Survivor) && SurvivorsReadsOfTheKiller() > before; }, 60 * 10));
    ASSERT_FALSE(Shown(Survivor, 4)) << "the read is still out";

    In(Killer, [&] { NetworkOf(Killer)->Shutdown(); });
    SurvivorLeavesTheRoom();
    ASSERT_TRUE(RunUntil([&] { return AtHome(Survivor); }, 60 * 10));
    RunFrames(60);
    EXPECT_EQ(Presenter(Survivor), nullptr);
    EXPECT_FALSE(log->Contains("[MatchRoom] The start flow ended"));
}

// The character pick reads the character's setting before it sends the choice; the room can go
// meanwhile, and the pick ends with it.
TEST_F(BattleMatchMakingRoomLifetimeTest, ACharacterPickAnsweredAfterTheRoomWentSendsNothing) {
    ASSERT_TRUE(ToRoom());
    RunFrames(10);
    auto* session = In(Survivor, [&] { return NetworkOf(Survivor)->Session(); });
    auto pick = In(Survivor, [&] { return Presenter(Survivor)->SelectCharacter(session, CharacterId(Guid::Parse(Aoi))); });
    SurvivorLeavesTheRoom();
    RunFrames(30);
    EXPECT_TRUE(pick.IsCompleted());
    EXPECT_FALSE(pick.IsFaulted());
}

}  // namespace
}  // namespace Orvik::Testing
