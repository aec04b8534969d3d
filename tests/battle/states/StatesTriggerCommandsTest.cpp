/*
 * Checks the commands that pull or release a trigger, replay one from elsewhere, and switch aim IK
 * on or off. Each test sets fields on a fake character, runs a command and reads what the fake
 * recorded. A pull takes its direction from aim assist first, then from the pushed stick, then
 * from the body's target direction. The aim IK tests also count frames and collect logged
 * warnings, because those commands wait for the body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/character/DisableAimIKCommand.h"
#include "src/battle/character/EnableAimIKCommand.h"
#include "src/battle/character/ReplicateTriggerWeaponCommand.h"
#include "src/battle/character/TriggerWeaponCommand.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::MasterData::WeaponMasterData;
using Orvik::Testing::StatesFakeCharacter;
using Platform::Math::Vector3;

class StatesTriggerTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
        character->controlEnabled = true;
        // Aim assist looks as far as twice the reach, so candidates up to 4 away count in these
        // tests.
        character->reach = 2.0f;
    }
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    // Builds a candidate that aim assist accepts; tests then change one flag at a time to have it
    // skipped.
    static AimAssistCandidate Enemy(Vector3 position) {
        AimAssistCandidate c;
        c.Position = position;
        c.SameContext = true;
        c.Enemy = true;
        return c;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(StatesTriggerTest, AimAssistTurnsTowardTheNearestEnemyOnTheGround) {
    // On the ground the first two are both 3 away, so height decides the choice: the distances are
    // about 3.61, 3.16 and 3.9, and the second wins.
    character->world = {Enemy({0.0f, 2.0f, 3.0f}), Enemy({3.0f, 1.0f, 0.0f}), Enemy({0.0f, 0.0f, -3.9f})};
    TriggerWeaponCommand command(*character, true);
    Await(command.Execute());
    ASSERT_EQ(character->triggers.size(), 1u);
    // (3, 1, 0) is nearer than (0, 2, 3); height does not turn the shot.
    ExpectNear(character->triggers[0], {1.0f, 0.0f, 0.0f});
}

TEST_F(StatesTriggerTest, AimAssistSkipsWhoItMustNeverChoose) {
    auto far = Enemy({0.0f, 0.0f, 3.0f});
    // Six copies at distance 1, each spoiled by one flag below. All are nearer than the valid
    // enemy at 3, so choosing any of them would turn the shot to the x axis.
    std::vector<AimAssistCandidate> skipped(6, Enemy({1.0f, 0.0f, 0.0f}));
    skipped[0].SameContext = false;
    skipped[1].DeadOrDying = true;
    skipped[2].Killer = true;
    skipped[3].Stealth = true;
    skipped[4].Enemy = false;
    skipped[5].Self = true;
    character->world = skipped;
    character->world.push_back(far);
    character->world.push_back(Enemy({5.0f, 0.0f, 0.0f}));  // beyond twice the reach
    EXPECT_EQ(TriggerWeaponCommand(*character, true).Direction(), Vector3(0.0f, 0.0f, 1.0f));
    // Now within the limit of 4, but 3.5 away against 3, so the nearer enemy still wins.
    character->world.back().Position = {0.0f, 0.0f, -3.5f};
    ExpectNear(TriggerWeaponCommand(*character, true).Direction(), {0.0f, 0.0f, 1.0f});
}

TEST_F(StatesTriggerTest, WithoutACandidateThePushedStickGivesTheCameraRelativeDirection) {
    character->input.LStickX = 0.0f;
    character->input.LStickY = 0.5f;
    character->input.Yaw = 90.0f;
    // A yaw of 90 degrees turns a forward push onto the x axis. The length stays 0.5, so the
    // stick's direction is not normalised.
    ExpectNear(TriggerWeaponCommand(*character, true).Direction(), {0.5f, 0.0f, 0.0f});
    // A stick within the dead zone leaves the body's target direction.
    character->input.LStickY = 0.05f;
    ExpectNear(TriggerWeaponCommand(*character, true).Direction(), {0.0f, 0.0f, 1.0f});
}

TEST_F(StatesTriggerTest, NoAssistanceWhileAimingWithAKitOrForOthers) {
    character->world = {Enemy({1.0f, 0.0f, 0.0f})};
    // Points away from the enemy and from the default direction, so the result can only come from
    // this field.
    character->targetForward = {0.0f, 0.0f, -1.0f};
    // Each pass breaks one condition: aiming, then holding a medical kit, then lacking local
    // control.
    for (int which = 0; which < 3; ++which) {
        character->weaponAiming = which == 0;
        character->weaponIsMedicalKit = which == 1;
        character->controlEnabled = which != 2;
        EXPECT_EQ(TriggerWeaponCommand(*character, true).Direction(), Vector3(0.0f, 0.0f, -1.0f)) << which;
    }
}

TEST_F(StatesTriggerTest, ACandidateOnTheOriginGivesTheZeroDirection) {
    character->world = {Enemy({0.0f, 1.0f, 0.0f})};
    // Once height is dropped the offset has no length. The result is then a zero vector, so code
    // that takes the direction cannot count on unit length.
    EXPECT_EQ(TriggerWeaponCommand(*character, true).Direction(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(StatesTriggerTest, AReleaseReleasesTheTrigger) {
    TriggerWeaponCommand command(*character, false);
    Await(command.Execute());
    EXPECT_TRUE(character->triggers.empty());
    EXPECT_EQ(character->releaseTriggers, 1);
}

TEST_F(StatesTriggerTest, AReplicatedTriggerForTheHeldWeaponFiresAtOnce) {
    character->currentWeaponId = "katana";
    ReplicateTriggerWeaponCommand command(*character, "katana", {}, {0.0f, 0.0f, 1.0f}, 3);
    auto running = command.Execute();
    // No frame is run in between, so the trigger must fire within Execute itself, without looking
    // up the weapon.
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(character->lookups, 0);
    ASSERT_EQ(character->replicatedTriggers.size(), 1u);
    EXPECT_EQ(character->replicatedTriggers[0].second, 3);
}

TEST_F(StatesTriggerTest, AReplicatedTriggerForAnotherWeaponLoadsItFirstAndLeavesTheRecord) {
    character->currentWeaponId = "katana";
    character->currentItemId = "katana-item";
    auto rifle = std::make_shared<WeaponMasterData>();
    character->masterData["rifle"] = rifle;
    ReplicateTriggerWeaponCommand command(*character, "rifle", {}, {1.0f, 0.0f, 0.0f}, 0);
    Await(command.Execute());
    EXPECT_EQ(character->loadsAttached, 1);
    ASSERT_EQ(character->replicatedTriggers.size(), 1u);
    // The trigger goes to the newly loaded weapon, not to the katana that was current.
    EXPECT_EQ(character->replicatedTriggers[0].first, "new-1");
    EXPECT_EQ(character->held.WeaponMasterData, rifle);
    // Only what is held changes. The recorded item stays the katana and no current weapon is set,
    // so a replayed shot does not count as a weapon switch.
    EXPECT_EQ(character->currentItemId, "katana-item");
    EXPECT_EQ(character->currentWeapon, nullptr);
}

TEST_F(StatesTriggerTest, AReplicatedTriggerForAnUnknownWeaponFails) {
    ReplicateTriggerWeaponCommand command(*character, "nothing", {}, {}, 0);
    EXPECT_NE(Failure(command.Execute()), nullptr);
    // The command fails before anything is fired.
    EXPECT_TRUE(character->replicatedTriggers.empty());
}

class StatesAimIKTest : public StatesTriggerTest {
protected:
    void SetUp() override {
        StatesTriggerTest::SetUp();
        // The sink captures this fixture and keeps only warnings, so other log entries cannot
        // upset the counts.
        sink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type == Platform::Core::LogType::Warning) warnings.push_back(entry.message);
        });
    }
    void TearDown() override {
        // Must be removed while the fixture still exists, or a later log entry would write into a
        // destroyed list.
        Platform::Core::Debug::RemoveSink(sink);
        StatesTriggerTest::TearDown();
    }
    // Frames the command took to complete, or -1 past the bound.
    int FramesOf(ICharacterBehaviourCommand& command, int bound = 200) {
        auto running = command.Execute();
        for (int frame = 0; frame <= bound; ++frame) {
            // Checked before a frame is run, so a command that finishes inside Execute gives 0 and
            // one that waits a single frame gives 1.
            if (running.IsCompleted()) return frame;
            RunFrames(1);
        }
        return -1;
    }
    std::vector<std::string> warnings;
    int sink = 0;
};

TEST_F(StatesAimIKTest, AReadyBodyCompletesAfterExactlyOneFrame) {
    character->readyToTrigger = true;
    EnableAimIKCommand command(*character);
    EXPECT_EQ(FramesOf(command), 1);
    EXPECT_TRUE(character->ikEnabled);
}

TEST_F(StatesAimIKTest, ABodyWithoutAnAimSolverIsNotWaitedFor) {
    // The body is not made ready either, so finishing after one frame shows that the missing
    // solver alone skips the wait.
    character->hasAimSolver = false;
    EnableAimIKCommand command(*character);
    EXPECT_EQ(FramesOf(command), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StatesAimIKTest, TheWaitEndsOnTheFrameTheBodyIsReady) {
    EnableAimIKCommand command(*character);
    auto running = command.Execute();
    RunFrames(5);
    // Five frames are far short of the one second limit, so only readiness can end the wait on the
    // next frame.
    EXPECT_FALSE(running.IsCompleted());
    character->readyToTrigger = true;
    RunFrames(1);
    EXPECT_TRUE(running.IsCompleted());
}

TEST_F(StatesAimIKTest, ABodyThatNeverGetsReadyIsGivenUpAfterASecondAndLogged) {
    EnableAimIKCommand command(*character);
    const int frames = FramesOf(command);
    // One second is about sixty of the fixture's frames; the range leaves room for a frame or two
    // at either end of the wait.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    // Stops here if nothing was logged, since the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "[EnableAimIKCommand] The body was not ready to trigger within 1 s");
}

TEST_F(StatesAimIKTest, DisablingWaitsOneFrame) {
    character->ikEnabled = true;
    DisableAimIKCommand command(*character);
    EXPECT_EQ(FramesOf(command), 1);
    EXPECT_FALSE(character->ikEnabled);
}

}  // namespace

namespace {

TEST_F(StatesTriggerTest, ATriggerWithoutAHeldWeaponDoesNothing) {
    character->hasWeapon = false;
    TriggerWeaponCommand pull(*character, true);
    TriggerWeaponCommand release(*character, false);
    // Both commands must still run to completion, so a caller that waits for them is not left
    // hanging.
    Await(pull.Execute());
    Await(release.Execute());
    EXPECT_TRUE(character->triggers.empty());
    EXPECT_EQ(character->releaseTriggers, 0);
}

}  // namespace
