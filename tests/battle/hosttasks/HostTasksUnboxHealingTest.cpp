/*
 * Drives the unboxing and healing tasks by hand, one Update per step, and checks progress,
 * completion and who may work on what. A character is engaged with its target on the stage, Start
 * registers it with the task, each Update adds one step's worth of work, and End releases the
 * target. The remaining tests destroy or move one side in the middle of the work and look at what
 * the next Update makes of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/world/HealingInfo.h"
#include "src/battle/world/InGameServerHealingTask.h"
#include "src/battle/world/InGameServerUnboxTask.h"
#include "tests/battle/hosttasks/HostTasksStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Platform::Math::Vector3;

class UnboxHealingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The stage's factories divide by the frame's delta time, so one frame runs before any of
        // them is called.
        RunFrames(1);
        stage = std::make_unique<HostTasksStage>();
    }
    void TearDown() override {
        // The stage goes before the engine, so its globals and subscriptions are released while
        // the engine is still up.
        stage.reset();
        EngineFixture::TearDown();
    }
    // Engaging comes before Start, because Start is given only the survivor and takes the box from
    // its sensor. The survivor is returned even if the task turned it down; BoxOf tells the
    // difference.
    Battle::CharacterBehaviour* UnboxingAt(Battle::ItemBoxBehaviour* box, const char* name, float perStep) {
        auto* survivor = stage->Survivor(name, Vector3(0, 0, 0), perStep);
        HostTasksStage::Engage(survivor, box, CharacterStateType::Unboxing);
        unbox.Start(survivor);
        return survivor;
    }

    std::unique_ptr<HostTasksStage> stage;
    // Both tasks are members, so they outlive the stage's subscriptions to their streams.
    Battle::InGameServerUnboxTask unbox;
    Battle::InGameServerHealingTask healing;
};

TEST_F(UnboxHealingTest, ABoxOpensOnceAndItsOpenerGoesBackToDefault) {
    auto* box = stage->MakeBox(3.0f);
    auto opened = stage->Record(unbox.OnUnboxed());
    auto* survivor = UnboxingAt(box, "Opener", 1.0f);
    EXPECT_TRUE(box->Unboxing());
    // Progress goes 1, 2, 3 against a maximum of 3, so two steps leave the box closed and the
    // third opens it.
    for (int i = 0; i < 2; ++i) unbox.Update();
    EXPECT_TRUE(opened->empty());
    unbox.Update();
    ASSERT_EQ(*opened, (std::vector<Battle::ItemBoxBehaviour*>{box}));
    EXPECT_TRUE(survivor->StateMachine()->Default());
    unbox.Update();
    EXPECT_EQ(opened->size(), 1u);
    unbox.End(survivor);
    EXPECT_FALSE(box->Unboxing());
}

TEST_F(UnboxHealingTest, NobodyElseWorksOnABoxBeingOpened) {
    auto* box = stage->MakeBox(10.0f);
    auto* first = UnboxingAt(box, "First", 1.0f);
    unbox.Update();
    // A second worker at 5 per step would be easy to see: the next step would bring the box to 6
    // or 7 instead of 2.
    auto* second = UnboxingAt(box, "Second", 5.0f);
    EXPECT_EQ(unbox.BoxOf(second), nullptr);
    unbox.Update();
    EXPECT_NEAR(box->Progress(), 2.0f, 1e-3f);
    // The first one stopping does not hand the box to the second.
    unbox.End(first);
    unbox.Update();
    EXPECT_NEAR(box->Progress(), 2.0f, 1e-3f);
}

TEST_F(UnboxHealingTest, AnInterruptedBoxStartsAgainFromZero) {
    auto* box = stage->MakeBox(10.0f);
    auto* survivor = UnboxingAt(box, "Opener", 1.0f);
    for (int i = 0; i < 4; ++i) unbox.Update();
    unbox.End(survivor);
    unbox.Start(survivor);
    // Four steps had brought the box to 4. The value is read after the new Start, so the test does
    // not say whether End or Start clears it.
    EXPECT_EQ(box->Progress(), 0.0f);
}

TEST_F(UnboxHealingTest, OneBoxPerCharacter) {
    auto* first = stage->MakeBox(10.0f);
    auto* second = stage->MakeBox(10.0f);
    auto* survivor = UnboxingAt(first, "Opener", 1.0f);
    // The target changes without an End in between, so Start itself has to let go of the first box
    // before taking the second.
    survivor->Sensor()->SetContextualActionTarget(second);
    unbox.Start(survivor);
    EXPECT_EQ(unbox.BoxOf(survivor), second);
    EXPECT_FALSE(first->Unboxing());
    unbox.Update();
    EXPECT_EQ(first->Progress(), 0.0f);
    EXPECT_NEAR(second->Progress(), 1.0f, 1e-3f);
}

TEST_F(UnboxHealingTest, ADestroyedOpenerFreesItsBox) {
    auto* box = stage->MakeBox(10.0f);
    auto* survivor = UnboxingAt(box, "Opener", 1.0f);
    unbox.Update();
    Platform::Core::Object::DestroyImmediate(survivor->gameObject());
    // The task notices the missing opener during Update; the box is free before End is called.
    unbox.Update();
    EXPECT_FALSE(box->Unboxing());
    unbox.End(survivor);
    auto* next = UnboxingAt(box, "Next", 1.0f);
    EXPECT_EQ(unbox.BoxOf(next), box);
}

class UnboxHealingPairTest : public UnboxHealingTest {
protected:
    void SetUp() override {
        UnboxHealingTest::SetUp();
        // A heal of two and a half steps: complete on the third, clear of rounding.
        healer = stage->Survivor("Healer", Vector3(0, 0, 0), 1.0f, 2.5f);
        // One unit from the healer, which is inside the reach tested further down.
        target = stage->Survivor("Target", Vector3(1, 0, 0));
        HostTasksStage::Engage(healer, target, CharacterStateType::Healing);
        heals = stage->Record(healing.OnHealing());
    }
    Battle::CharacterBehaviour* healer = nullptr;
    Battle::CharacterBehaviour* target = nullptr;
    std::shared_ptr<std::vector<Battle::HealingInfo>> heals;
};

// Completion does not stop the task: steps three and four each give a notice, which makes two.
// Only End stops it, and it also sets the target's progress back to zero.
TEST_F(UnboxHealingPairTest, HealingIsToldOnEveryStepAtCompleteUntilItEnds) {
    healing.Start(healer, target);
    for (int i = 0; i < 2; ++i) healing.Update();
    EXPECT_TRUE(heals->empty());
    healing.Update();
    healing.Update();
    ASSERT_EQ(heals->size(), 2u);
    EXPECT_EQ(heals->front(), (Battle::HealingInfo{healer, target}));
    healing.End(target);
    EXPECT_EQ(target->HealingTarget()->Progress(), 0.0f);
    healing.Update();
    EXPECT_EQ(heals->size(), 2u);
}

TEST_F(UnboxHealingPairTest, OneHealerPerTarget) {
    // Stands √2 ≈ 1.414 from the target, within reach, so distance is not what keeps this healer
    // out.
    auto* other = stage->Survivor("OtherHealer", Vector3(0, 0, 1), 1.0f, 1.0f);
    healing.Start(healer, target);
    healing.Start(other, target);
    EXPECT_EQ(healing.HealerOf(target), healer);
    healing.Update();
    // The first healer's pace, not the second one's single step.
    EXPECT_TRUE(heals->empty());
}

TEST_F(UnboxHealingPairTest, AHealerTooFarGoesBackToDefault) {
    struct DistanceCase {
        float x;
        bool keepsHealing;
    };
    // √3 ≈ 1.732 is the limit.
    for (auto c : {DistanceCase{1.7f, true}, DistanceCase{1.8f, false}}) {
        SCOPED_TRACE(c.x);
        // Engaged anew for each case, as a healer sent back to default would no longer be healing.
        HostTasksStage::Engage(healer, target, CharacterStateType::Healing);
        target->transform()->SetPosition(Vector3(c.x, 0, 0));
        healing.Start(healer, target);
        healing.Update();
        EXPECT_EQ(healer->StateMachine()->Healing(), c.keepsHealing);
        // Frees the target, since a target that still has a healer does not accept another Start.
        healing.End(target);
    }
}

TEST_F(UnboxHealingPairTest, ADestroyedHealerEndsTheHealAndTheTargetStartsOver) {
    healing.Start(healer, target);
    healing.Update();
    ASSERT_GT(target->HealingTarget()->Progress(), 0.0f);
    Platform::Core::Object::DestroyImmediate(healer->gameObject());
    // This Update finds the healer gone, clears the progress already made and releases the target,
    // with no End from the test.
    healing.Update();
    EXPECT_EQ(target->HealingTarget()->Progress(), 0.0f);
    EXPECT_EQ(healing.HealerOf(target), nullptr);
    EXPECT_TRUE(heals->empty());
}

TEST_F(UnboxHealingPairTest, ADestroyedTargetIsNeverTouched) {
    healing.Start(healer, target);
    Platform::Core::Object::DestroyImmediate(target->gameObject());
    healing.Update();
    healing.End(target);
    EXPECT_TRUE(heals->empty());
    // Losing the target does not send the healer back to default, unlike moving out of reach.
    EXPECT_TRUE(healer->StateMachine()->Healing());
}

TEST_F(UnboxHealingPairTest, HealingInfoNamesBothSides) {
    // The names printed are those of the game objects made by Survivor. The order of the two sides
    // counts, so the swapped pair below is a different value.
    EXPECT_EQ((Battle::HealingInfo{healer, target}).ToString(), "HealingInfo { From = Healer, Target = Target }");
    EXPECT_NE((Battle::HealingInfo{healer, target}), (Battle::HealingInfo{target, healer}));
}

}  // namespace
}  // namespace Orvik::Testing
