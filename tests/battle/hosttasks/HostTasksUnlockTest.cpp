/*
 * Checks the task that turns unlockers' speeds into tower progress, with Update called by hand so
 * that one step adds a known amount. The fixture builds a 10-unit tower and records two event
 * streams, fully unlocked and half unlocked, in shared vectors. A test starts an unlocker on the
 * task, steps it, then reads the device's progress, the recorded events and the percentage that
 * End returns. End both closes an unlocker's record and hands over its share, so it comes after
 * the steps it is to count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/world/InGameServerUnlockTask.h"
#include "tests/battle/hosttasks/HostTasksStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::IUnlocker;
using Platform::Math::Vector3;

class UnlockTaskTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RunFrames(1);
        stage = std::make_unique<HostTasksStage>();
        // The tower holds 10 units, so an unlocker that adds 1.0 per step does 10 percent of it in
        // each step.
        tower = stage->MakeTower(10.0f, 3);
        // Recording starts before a test body runs, so events raised by the very first step are
        // caught.
        unlocked = stage->Record(task.OnUnlocked());
        halves = stage->Record(task.OnHalfUnlocked());
    }
    void TearDown() override {
        // The stage goes first, while the engine fixture is still up; left to the member's own
        // destructor, it would outlive the base TearDown.
        stage.reset();
        EngineFixture::TearDown();
    }
    // Calls Update directly and runs no engine frame in between, so the task's progress comes from
    // these calls alone.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) task.Update();
    }
    // A survivor at the terminal, unlocking, and started on the task by its start event.
    Battle::CharacterBehaviour* Unlocking(const char* name, Vector3 position, float perStep) {
        auto* survivor = stage->Survivor(name, position, perStep);
        // Engaging must come before Start: without a terminal argument, Start takes the terminal
        // from the character, and a character that is at none is not started.
        HostTasksStage::Engage(survivor, tower.terminal, CharacterStateType::Unlocking);
        task.Start(survivor);
        return survivor;
    }

    std::unique_ptr<HostTasksStage> stage;
    HostTasksStage::Tower tower;
    Battle::InGameServerUnlockTask task;
    std::shared_ptr<std::vector<Battle::InGameServerUnlockTask::UnlockedEvent>> unlocked;
    std::shared_ptr<std::vector<IUnlocker*>> halves;
};

TEST_F(UnlockTaskTest, TwoUnlockersShareTheTowerAndTheirSharesAddUpToTheWhole) {
    auto* fast = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.5f);
    auto* slow = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    task.Start(fast);
    task.Start(slow);
    // Each step adds 1.5 + 1.0 = 2.5 units, so three steps bring the tower to 7.5 of 10.
    Steps(3);
    // Their speeds add up.
    EXPECT_NEAR(tower.device->Progress(), 7.5f, 1e-3f);
    // The fourth step should reach 10; one more is allowed in case the float sum ends just short
    // of it.
    for (int i = 0; i < 2 && unlocked->empty(); ++i) Steps(1);
    ASSERT_TRUE(tower.device->Unlocked());
    ASSERT_EQ(unlocked->size(), 1u);
    EXPECT_EQ(unlocked->front().lockDevice, tower.device);
    // Steps after the opening must not raise the event a second time.
    Steps(2);
    EXPECT_EQ(unlocked->size(), 1u);
    // Over four steps the fast one gave 6 units and the slow one 4, which is 60 and 40 percent of
    // 10.
    const float fastShare = task.End(fast);
    const float slowShare = task.End(slow);
    EXPECT_NEAR(fastShare, 60.0f, 0.05f);
    EXPECT_NEAR(slowShare, 40.0f, 0.05f);
    EXPECT_LE(fastShare + slowShare, 100.0f + 1e-3f);
}

TEST_F(UnlockTaskTest, TheCompletingStepCountsInTheShareOfAnUnlockerEndedByIt) {
    // The unlocked event sends the character back to its default state, which ends its unlocking
    // at once: the share it is told must hold the last step too.
    auto* survivor = Unlocking("Survivor", Vector3(0, 0, 0), 4.0f);
    // Starts at -1, which no share can be, so a callback that did not run cannot pass for one.
    float share = -1.0f;
    // Completes a chain that runs inside the task's own Update: the opening sets the default
    // state, the state listener below ends the unlocking, and this handler calls End while the
    // last step is still being worked on.
    stage->subscriptions.Add(survivor->OnEndUnlocking().Subscribe([&](auto) { share = task.End(survivor); }));
    stage->subscriptions.Add(survivor->StateMachine()->OnStateChanged().Subscribe([&](CharacterStateType state) {
        if (state == CharacterStateType::Default) survivor->EndUnlocking(tower.device);
    }));
    // The steps add 4, 4 and then the 2 that are left, so the share is 100 percent and not 120.
    Steps(3);
    EXPECT_TRUE(survivor->StateMachine()->Default());
    EXPECT_NEAR(share, 100.0f, 0.05f);
}

TEST_F(UnlockTaskTest, HalfIsToldOnceByTheStepThatCrossesIt) {
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 2.0f);
    task.Start(unlocker);
    // Half is 5 units: two steps reach 4, the third crosses to 6, and the fifth completes at 10.
    Steps(2);
    EXPECT_TRUE(halves->empty());
    Steps(1);
    ASSERT_EQ(halves->size(), 1u);
    EXPECT_EQ(halves->front(), unlocker);
    Steps(1);
    EXPECT_EQ(halves->size(), 1u);
    // The completing step is told as unlocked, not as half.
    Steps(1);
    EXPECT_EQ(unlocked->size(), 1u);
    EXPECT_EQ(halves->size(), 1u);
}

// The half mark of a 100-unit tower, for one step from where the tower stands.
TEST_F(UnlockTaskTest, HalfIsToldForTheStepThatReachesOrCrossesTheMark) {
    struct HalfCase {
        float start;
        float step;
        bool told;
    };
    // From 40, a step of 15 crosses 50; from 49.9, a step of 0.1 reaches it. A tower already at 50
    // has passed the mark, and 30 plus 10 stops short at 40.
    for (auto c : {HalfCase{40.0f, 15.0f, true}, HalfCase{49.9f, 0.1f, true}, HalfCase{50.0f, 10.0f, false},
                   HalfCase{30.0f, 10.0f, false}}) {
        SCOPED_TRACE(c.start);
        auto big = stage->MakeTower(100.0f, 1);
        // Sets the starting progress on the device itself, not through the task, so that the step
        // below is the one under test.
        big.device->ReplicateProgression(c.start);
        auto* unlocker = stage->MakeAutoUnlocker(nullptr, big.terminal, c.step);
        halves->clear();
        task.Start(unlocker);
        Steps(1);
        EXPECT_EQ(halves->size(), c.told ? 1u : 0u);
        // Ends the record so that this unlocker is not stepped again in the next case.
        task.End(unlocker);
    }
}

// 30 of a 120-unit tower is a quarter of it.
TEST_F(UnlockTaskTest, TheShareIsInPercentOfTheTowersMaximum) {
    auto big = stage->MakeTower(120.0f, 1);
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, big.terminal, 10.0f);
    task.Start(unlocker);
    Steps(3);
    // A maximum other than 100 tells a percentage from a raw amount, which would be 30 here.
    EXPECT_NEAR(task.End(unlocker), 25.0f, 1e-3f);
    EXPECT_FALSE(big.device->Unlocked());
}

TEST_F(UnlockTaskTest, AStepFromBelowHalfToTheEndIsToldAsUnlockedOnly) {
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 12.0f);
    task.Start(unlocker);
    // One step of 12 passes both the half mark at 5 and the end at 10, and the end wins.
    Steps(1);
    EXPECT_EQ(unlocked->size(), 1u);
    EXPECT_TRUE(halves->empty());
}

TEST_F(UnlockTaskTest, EndingAnUnknownUnlockerGivesNothing) {
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    EXPECT_EQ(task.End(unlocker), 0.0f);
    task.Start(unlocker);
    Steps(1);
    EXPECT_NEAR(task.End(unlocker), 10.0f, 0.01f);
    EXPECT_EQ(task.End(unlocker), 0.0f);
}

TEST_F(UnlockTaskTest, TheTerminalWorksWhileAnyoneUnlocks) {
    // No step is run in this test: the terminal's working state follows Start and End alone.
    auto* first = stage->MakeAutoUnlocker(nullptr, tower.terminal, 0.1f);
    auto* second = stage->MakeAutoUnlocker(nullptr, tower.terminal, 0.1f);
    task.Start(first);
    EXPECT_TRUE(tower.device->TerminalWorking());
    task.Start(second);
    task.End(first);
    EXPECT_TRUE(tower.device->TerminalWorking());
    task.End(second);
    EXPECT_FALSE(tower.device->TerminalWorking());
}

TEST_F(UnlockTaskTest, StartingAgainElsewhereLeavesTheFirstTerminalQuiet) {
    auto other = stage->MakeTower();
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    task.Start(unlocker, tower.terminal);
    // An unlocker has one record at a time, so the second Start replaces the first and switches
    // its terminal off.
    task.Start(unlocker, other.terminal);
    EXPECT_FALSE(tower.device->TerminalWorking());
    EXPECT_TRUE(other.device->TerminalWorking());
    Steps(1);
    EXPECT_EQ(tower.device->Progress(), 0.0f);
    EXPECT_NEAR(other.device->Progress(), 1.0f, 1e-3f);
}

TEST_F(UnlockTaskTest, StartingAgainAtTheSameTowerStartsItsShareOver) {
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    task.Start(unlocker);
    Steps(2);
    // The two earlier steps stay in the tower but leave the share: the one step after this gives
    // 10 percent, not 30.
    task.Start(unlocker);
    EXPECT_TRUE(tower.device->TerminalWorking());
    Steps(1);
    EXPECT_NEAR(task.End(unlocker), 10.0f, 0.01f);
    EXPECT_FALSE(tower.device->TerminalWorking());
}

TEST_F(UnlockTaskTest, ACharacterStartsOnlyAtATerminal) {
    auto* survivor = stage->Survivor("Survivor", Vector3(0, 0, 0), 1.0f);
    task.Start(survivor);
    EXPECT_FALSE(task.IsUnlocking(survivor));
    auto* box = stage->MakeBox();
    // A target that is not a terminal must be refused just like no target at all.
    survivor->Sensor()->SetContextualActionTarget(box);
    task.Start(survivor);
    EXPECT_FALSE(task.IsUnlocking(survivor));
    survivor->Sensor()->SetContextualActionTarget(tower.terminal);
    task.Start(survivor);
    EXPECT_TRUE(task.IsUnlocking(survivor));
}

TEST_F(UnlockTaskTest, UnlockingCharactersGoBackToDefaultWhenTheTowerOpens) {
    auto* a = Unlocking("A", Vector3(0, 0, 0), 3.0f);
    auto* b = Unlocking("B", Vector3(1, 0, 0), 3.0f);
    // A steps before B: the first round brings the tower to 6, then A makes it 9 and B completes
    // it.
    Steps(2);
    ASSERT_TRUE(tower.device->Unlocked());
    // Only the unlocker whose step completed the tower is sent back by the task.
    ASSERT_EQ(unlocked->size(), 1u);
    EXPECT_EQ(unlocked->front().unlocker, static_cast<IUnlocker*>(b));
    EXPECT_TRUE(b->StateMachine()->Default());
    EXPECT_TRUE(a->StateMachine()->Unlocking());
}

TEST_F(UnlockTaskTest, MovingOffTheSeatEndsTheUnlocking) {
    struct SeatCase {
        float moved;
        bool stays;
    };
    // The seat's limit is a distance of 1.0, and exactly 1.0 still counts as seated.
    for (auto c : {SeatCase{0.9f, true}, SeatCase{1.0f, true}, SeatCase{1.01f, false}, SeatCase{1.1f, false}}) {
        SCOPED_TRACE(c.moved);
        // At 0.1 per step the tower stays far from open, so a change of state can come only from
        // the move.
        auto* survivor = Unlocking("Mover", Vector3(0, 0, 0), 0.1f);
        survivor->transform()->SetPosition(Vector3(0, 0, c.moved));
        Steps(1);
        EXPECT_EQ(survivor->StateMachine()->Unlocking(), c.stays);
        task.End(survivor);
    }
}

TEST_F(UnlockTaskTest, ADestroyedUnlockerEndsItsRecord) {
    auto* survivor = Unlocking("Survivor", Vector3(0, 0, 0), 1.0f);
    Steps(1);
    Platform::Core::Object::DestroyImmediate(survivor->gameObject());
    // This step finds the unlocker gone, adds nothing and closes its record, so progress stays at
    // 1.0.
    Steps(1);
    EXPECT_NEAR(tower.device->Progress(), 1.0f, 1e-3f);
    EXPECT_FALSE(tower.device->TerminalWorking());
    // Its end signal, if one still comes, finds nothing and touches nothing.
    EXPECT_EQ(task.End(survivor), 0.0f);
}

// An unlocker that is no engine object, as a skill's own may be.
class UnlockTaskPlainUnlocker : public IUnlocker {
public:
    // Speed is per second, so dividing by the step's length gives exactly one unit per step.
    float UnlockSpeed() const override { return 1.0f / HostTasksStage::Step(); }
    std::int32_t UnlockerId() const override { return -7; }
};

TEST_F(UnlockTaskTest, AnUnlockerThatIsNoEngineObjectKeepsWorkingUntilEnded) {
    UnlockTaskPlainUnlocker unlocker;
    task.Start(&unlocker, tower.terminal);
    Steps(2);
    // The task outlives this local unlocker, so its record is ended before the local goes out of
    // scope.
    EXPECT_NEAR(task.End(&unlocker), 20.0f, 0.01f);
}

TEST_F(UnlockTaskTest, ADestroyedTowerEndsItsRecords) {
    auto* unlocker = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    task.Start(unlocker);
    Platform::Core::Object::DestroyImmediate(tower.device->gameObject());
    // The step drops the records of the destroyed tower without reporting it as unlocked.
    Steps(1);
    EXPECT_FALSE(task.IsUnlocking(unlocker));
    EXPECT_TRUE(unlocked->empty());
}

TEST_F(UnlockTaskTest, AnUnlockerEndedByAnotherUnlockersEventAddsNothingMore) {
    auto* first = stage->MakeAutoUnlocker(nullptr, tower.terminal, 6.0f);
    auto* second = stage->MakeAutoUnlocker(nullptr, tower.terminal, 1.0f);
    task.Start(first);
    task.Start(second);
    float secondShare = -1.0f;
    // The first-made unlocker steps first; its step crosses half and ends the second one.
    stage->subscriptions.Add(task.OnHalfUnlocked().Subscribe([&](IUnlocker*) { secondShare = task.End(second); }));
    // The first unlocker goes from 0 to 6 and raises the half event within Update, before the
    // second has had its turn. The tower therefore stands at 6, not 7.
    Steps(1);
    EXPECT_EQ(secondShare, 0.0f);
    EXPECT_NEAR(tower.device->Progress(), 6.0f, 1e-3f);
}

}  // namespace
}  // namespace Orvik::Testing
