/*
 * Sends emergency requests from a client's copy of a character and checks the host's answer:
 * whether the character warps, to which spawn group, and how long further requests are forbidden.
 * SetUp adds a stage with three groups to the running session and raises the network log level,
 * because AnsweredWarp reads the verdict out of the log text. A test turns control on through
 * Controlled, opens a log capture, sends, waits in AnsweredWarp and only then reads the forbidden
 * time from the controlling peer's copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/settings/AppSetting.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/remotecalls/RemoteCallsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::EmergencyCheckResult;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// Two survivor spawn groups on the stage; each survivor is controlled on its own client. The
// answers are read from the network log, which writes each one as it arrives.
class RemoteCallsEmergencyTest : public RemoteCallsFixture {
protected:
    void SetUp() override {
        RemoteCallsFixture::SetUp();
        // AnsweredWarp finds the answer only if it is logged, hence the verbose level.
        AppSetting::SetInstance(AppSetting::FromJson(R"({"networkLogLevel": "Verbose"})", "test"));
        auto* environment = Platform::Core::GameObject::Create("Stage")->AddComponent<Battle::GameEnvironment>();
        // Each group stands at its first point; the nearest group to the survivors is the second.
        AddEmergencyGroup(Battle::InGameCharacterRole::Survivor, {Vector3(40, 0, 40)});
        AddEmergencyGroup(Battle::InGameCharacterRole::Survivor, {Vector3(5, 0, 5), Vector3(6, 0, 6)});
        // Characters spawn at (1, 0, 1), so this group is the nearest of all at about 1.4, against
        // 5.7 for the second survivor group and 55 for the first. A survivor sent here would show
        // that the role was ignored.
        AddEmergencyGroup(Battle::InGameCharacterRole::Killer, {Vector3(2, 0, 2)});
        environment->Build().Forget();
    }
    static void AddEmergencyGroup(Battle::InGameCharacterRole role, const std::vector<Vector3>& points) {
        auto* group = Platform::Core::GameObject::Create("Group")->AddComponent<Battle::SpawnPointGroup>();
        group->targetRole = role;
        // The first point also places the group, so the list must not be empty.
        group->transform()->SetPosition(points.front());
        for (const auto& at : points) {
            auto* point = Platform::Core::GameObject::Create("Point", group->transform())->transform();
            point->SetPosition(at);
            group->spawnPoints.emplace_back(point);
        }
    }
    void TearDown() override {
        // The instance is static and would otherwise outlast this test.
        AppSetting::SetInstance(nullptr);
        RemoteCallsFixture::TearDown();
    }
    // The character as its controlling peer sees it, with its control on there.
    Battle::CharacterBehaviour* Controlled(NetworkCharacter* host, int peer) {
        auto* behaviour = BehaviourAt(peer, host);
        behaviour->SetControlEnabled(true);
        return behaviour;
    }
    // Waits for `peer`'s answer about `character` and tells whether it warps there.
    bool AnsweredWarp(const Platform::Core::LogCapture& log, NetworkCharacter* character, int peer) {
        // One capture holds the lines of all peers. The context pointer picks out those of this
        // peer's copy.
        const auto* copy = At(peer, character);
        std::string answer;
        EXPECT_TRUE(RunUntil([&] {
            for (const auto& entry : log.Entries())
                if (entry.context == copy && entry.message.find("RPC_S2C_ResultEmergency ") != std::string::npos)
                    answer = entry.message;
            return !answer.empty();
        }));
        // If no answer came, the wait above has already failed the test and the empty text reads
        // as no warp.
        return answer.find(" True ") != std::string::npos;
    }
};

TEST_F(RemoteCallsEmergencyTest, TheAnswerFollowsTheVerdictAndWarpsOnlyASurvivorToItsNearestGroup) {
    struct EmergencyCase {
        const char* name;
        const char* address;
        EmergencyCheckResult result;
        bool warped;
        std::int32_t forbidden;
    };
    const std::vector<EmergencyCase> cases{
        {"survivor in need", SurvivorAddress, EmergencyCheckResult::NeedEmergency, true,
         GameSetting::AfetrEmrgencyForbiddenTime()},
        {"survivor cancelling", SurvivorAddress, EmergencyCheckResult::Cancel, false,
         GameSetting::AfetrCancelingEmrgencyForbiddenTime()},
        {"survivor without need", SurvivorAddress, EmergencyCheckResult::None, false, 0},
        {"killer in need", KillerAddress, EmergencyCheckResult::NeedEmergency, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new character for each row, so one row's forbidden time cannot affect the next.
        auto* host = Spawn(c.address, PlayerOf(1));
        auto* controlled = Controlled(host, 1);
        // No row expects -1, so reading 0 afterwards proves that the answer wrote it.
        controlled->ForbiddenRequestEmergencySec = -1;
        Platform::Core::LogCapture log;
        At(1, host)->RPC_C2S_RequestEmergency(At(1, host), c.result);
        EXPECT_EQ(AnsweredWarp(log, host, 1), c.warped);
        EXPECT_EQ(controlled->ForbiddenRequestEmergencySec, c.forbidden);
        // The second group and its first point both stand at (5, 0, 5).
        if (c.warped) EXPECT_TRUE(log.Contains("(5.000000, 0.000000, 5.000000)"));
    }
}

TEST_F(RemoteCallsEmergencyTest, TheAnswerIsForTheCarrierWhateverCharacterTheRequestNames) {
    auto* first = Spawn(SurvivorAddress, PlayerOf(1));
    auto* second = Spawn(SurvivorAddress, PlayerOf(2));
    auto* carrier = Controlled(first, 1);
    auto* named = Controlled(second, 2);
    Platform::Core::LogCapture log;
    // Client 1 names client 2's survivor in its own character's call.
    At(1, first)->RPC_C2S_RequestEmergency(At(1, second), EmergencyCheckResult::NeedEmergency);
    // Looks at client 2's copy of the carrier: the answer arrives there too, yet it concerns the
    // character that carried the call.
    EXPECT_TRUE(AnsweredWarp(log, first, 2));
    RunFrames(6);
    EXPECT_EQ(carrier->ForbiddenRequestEmergencySec, GameSetting::AfetrEmrgencyForbiddenTime());
    EXPECT_EQ(named->ForbiddenRequestEmergencySec, 0);
}

TEST_F(RemoteCallsEmergencyTest, ARequestInsideTheForbiddenTimeIsNotWarpedAndToldTheTimeLeft) {
    auto* host = Spawn(SurvivorAddress, PlayerOf(1));
    auto* controlled = Controlled(host, 1);
    const auto forbidden = GameSetting::AfetrCancelingEmrgencyForbiddenTime();
    // The steps below work with forbidden - 1 seconds, after nearly two have passed.
    ASSERT_GT(forbidden, 2);
    {
        // Each step opens its own capture, so AnsweredWarp cannot pick up an earlier step's
        // answer.
        Platform::Core::LogCapture log;
        At(1, host)->RPC_C2S_RequestEmergency(At(1, host), EmergencyCheckResult::Cancel);
        EXPECT_FALSE(AnsweredWarp(log, host, 1));
        EXPECT_EQ(controlled->ForbiddenRequestEmergencySec, forbidden);
    }
    RunFrames(110);  // not quite two seconds later: just over eight seconds left, told as nine
    {
        Platform::Core::LogCapture log;
        At(1, host)->RPC_C2S_RequestEmergency(At(1, host), EmergencyCheckResult::NeedEmergency);
        EXPECT_FALSE(AnsweredWarp(log, host, 1));
        // The time left is rounded up: 110 frames are about 1.83 seconds, so of 10 seconds 8.17
        // remain and 9 is told.
        EXPECT_EQ(controlled->ForbiddenRequestEmergencySec, forbidden - 1);
    }
    // Makes 60 * forbidden + 50 frames since the cancel, just past its time. Had the refused
    // request started the time anew, this wait would be a second short.
    RunFrames(60 * (forbidden - 1));
    {
        Platform::Core::LogCapture log;
        At(1, host)->RPC_C2S_RequestEmergency(At(1, host), EmergencyCheckResult::NeedEmergency);
        EXPECT_TRUE(AnsweredWarp(log, host, 1));
        EXPECT_EQ(controlled->ForbiddenRequestEmergencySec, GameSetting::AfetrEmrgencyForbiddenTime());
    }
}

}  // namespace
}  // namespace Orvik::Testing
