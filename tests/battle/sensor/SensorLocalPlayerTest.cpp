/*
 * Covers the work a sensor does for the character driven on this peer: the distance to the killer,
 * the highlights on the killer's side, and the timing of its repeated tasks. A test sets roles and
 * positions, waits longer than the task's interval, then reads the sensor or the stage objects it
 * has lit. Highlights are preset to the opposite of what is expected where a change has to be
 * proved. The last test watches single fixed steps through an engine hook.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/sensor/SensorStage.h"

namespace Orvik::Testing {
namespace {

// What the sensor does only for the character the local player drives: the killer distance and
// the killer side's highlights.
class SensorLocalPlayerTest : public SensorStageFixture {
protected:
    // Every test starts with a driven survivor; those about the killer's side change its role
    // afterwards.
    void SetUp() override {
        SensorStageFixture::SetUp();
        self = Make(InGameCharacterRole::Survivor, {0, 0, 0});
        self.character->SetControlEnabled(true);
        LookThrough(self);
    }
    BodyTestCharacter self;
};

// When the killer is not to be felt, the sensor reports 15 and not near, however close it is: the
// hidden mimic row has a killer at 10 and still expects 15.
TEST_F(SensorLocalPlayerTest, ASurvivorFeelsTheKillerOnlyWhileNoMimicHidesAmongTheSurvivors) {
    struct Case {
        const char* name;
        InGameCharacterRole role;
        float killerDistance;
        int mimic;  // 0 none, 1 hidden, 2 offensive
        bool near;
        float distance;
    };
    const Case cases[] = {
        {"killer near", InGameCharacterRole::Survivor, 10, 0, true, 10},
        {"killer far", InGameCharacterRole::Survivor, 20, 0, false, 20},
        {"hidden mimic", InGameCharacterRole::Survivor, 10, 1, false, 15},
        {"offensive mimic", InGameCharacterRole::Survivor, 10, 2, true, 10},
        {"not a survivor", InGameCharacterRole::Mob, 10, 0, false, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        self.character->CharacterRole = c.role;
        // Placed along +x, to the side of the survivor's view, so being felt does not depend on
        // being seen.
        auto killer = Make(InGameCharacterRole::Killer, {c.killerDistance, 0, 0});
        std::vector<GameObject*> made{killer.object};
        if (c.mimic) {
            auto mimic = Make(InGameCharacterRole::MimicSurvivor, {-5, 0, -5});
            mimic.character->IsOffensive = c.mimic == 2;
            made.push_back(mimic.object);
        }
        // Longer than the 0.75 s between two runs of the distance task, so at least one run falls
        // in the wait.
        Wait(0.8f);
        EXPECT_EQ(SensorOf(self).NearByKiller(), c.near);
        EXPECT_NEAR(SensorOf(self).DistanceToKiller(), c.distance, 0.05f);
        // A killer or mimic left over would decide the next row.
        for (auto* object : made) Platform::Core::Object::Destroy(object);
        Wait(0.1f);
    }
}

// The 0 expected here is the untouched value. A run of the task would have given 5, or 15 for a
// killer that is not felt.
TEST_F(SensorLocalPlayerTest, APeerThatDoesNotDriveTheSurvivorLeavesItsKillerDistanceAlone) {
    self.character->SetControlEnabled(false);
    Make(InGameCharacterRole::Killer, {5, 0, 0});
    Wait(0.8f);
    EXPECT_FALSE(SensorOf(self).NearByKiller());
    EXPECT_EQ(SensorOf(self).DistanceToKiller(), 0.0f);
}

TEST_F(SensorLocalPlayerTest, TheKillerSeesInteractiveObjectsWithin15LightUpAndAMobDriverNone) {
    // About 13.4 from the killer but over 17 from the camera behind it, so the range of 15 counts
    // from the character. The other door at 16 is just outside.
    auto* nearDoor = MakeObject("NearDoor", {3, 1, 13});
    auto* farDoor = MakeObject("FarDoor", {0, 1, 16});
    auto* nearCrate = MakeObject("NearCrate", {-2, 1, 2}, false);
    auto mob = Make(InGameCharacterRole::Mob, {0, 0, 5});
    // Sits on the body's own object and records whether the sensor lights the mob.
    auto* mobLight = mob.body->gameObject()->AddComponent<SensorStageBodyLight>();
    struct Case {
        InGameCharacterRole role;
        bool nearDoorLit;
    };
    for (const Case& c : {Case{InGameCharacterRole::Killer, true}, Case{InGameCharacterRole::Mob, false}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        self.character->CharacterRole = c.role;
        // All start lit, so the dark ones must have been switched off by the sensor. The mob's
        // light starts dark for the opposite reason.
        nearDoor->highlighted = farDoor->highlighted = nearCrate->highlighted = true;
        mobLight->highlighted = false;
        Wait(0.45f);
        EXPECT_EQ(nearDoor->highlighted, c.nearDoorLit);
        EXPECT_FALSE(farDoor->highlighted);
        EXPECT_FALSE(nearCrate->highlighted);
        EXPECT_TRUE(mobLight->highlighted) << "the possession target lights up";
    }
}

TEST_F(SensorLocalPlayerTest, SurvivorsNeverChangeHighlights) {
    auto* door = MakeObject("Door", {0, 1, 4});
    Wait(0.45f);
    // Counts calls instead of reading the flag, since switching off a door that is already dark
    // would leave the flag unchanged.
    EXPECT_EQ(door->highlightCalls, 0);
}

TEST_F(SensorLocalPlayerTest, AMimicTargetLightsUpUntilTheKillerHasCopiedALook) {
    self.character->CharacterRole = InGameCharacterRole::Killer;
    // 2 away, inside the distance of 3 within which a killer can copy a survivor.
    auto survivor = Make(InGameCharacterRole::Survivor, {0, 0, 2});
    auto* light = survivor.body->gameObject()->AddComponent<SensorStageBodyLight>();
    Wait(0.45f);
    ASSERT_EQ(SensorOf(self).MimicTarget(), survivor.character);
    EXPECT_TRUE(light->highlighted);

    // Put out by hand while the survivor stays in range. If the sensor still lit mimic targets
    // after the copied look is set, the wait would turn it on again.
    light->highlighted = false;
    self.character->ReplicateMimicTarget(::Orvik::CharacterWithSkin(
        ::Orvik::CharacterId("6f1c1f6e-1b7a-4a52-9d0e-3f3b1c2d4e5f"), ::Orvik::CharacterSkinId()));
    Wait(0.45f);
    EXPECT_FALSE(light->highlighted);
}

// All six tasks run in the first fixed step; afterwards each at the first step at least its
// interval after its previous run.
TEST_F(SensorLocalPlayerTest, TheTasksRunAtTheFirstStepAndThenAtTheirIntervals) {
    auto ally = Make(InGameCharacterRole::Survivor, {0, 0, 2.5f});
    ally.character->SetActualHp(30);
    ally.character->SetState(CharacterStateType::Dying);
    auto killer = Make(InGameCharacterRole::Killer, {10, 0, 0});
    // Holds the tasks back while the scene is built, so that their first run falls in a step the
    // hook can observe.
    self.character->SetInitialized(false);
    RunFrames(2);

    std::vector<double> distanceTimes;
    auto subscription = SensorOf(self).OnDistanceToKillerChanged().Subscribe(
        [&](float) { distanceTimes.push_back(Platform::Core::Time::timeAsDouble()); });
    // Drops whatever was delivered on subscribing, leaving the times of real runs.
    distanceTimes.clear();
    int steps = 0;
    // Runs in every fixed step but counts from the first one in which the character is
    // initialised. The killer moves after the checks, so the distance in that step is still
    // exactly 10.
    const int hook = engine->AddFixedStepHook([&] {
        if (!self.character->IsInitialized()) return;
        if (++steps == 1) {
            EXPECT_EQ(SensorOf(self).ContextualActionTarget(), ally.character) << "targets, then the contextual one";
            EXPECT_EQ(SensorOf(self).DistanceToKiller(), 10.0f);
        }
        // The killer walks on, so that each run of the distance task tells a new value.
        killer.object->transform()->SetPosition(killer.object->transform()->position() + Vector3(0.01f, 0, 0));
    });
    self.character->SetInitialized(true);
    // Room for the first run and those due about 0.75, 1.5, 2.25 and 3.0 s later. Four are asked
    // for, as each run may slip by part of a step.
    Wait(3.1f);
    // The hook and the subscription both refer to local variables, so they are removed before
    // these go out of scope.
    engine->RemoveFixedStepHook(hook);
    subscription->Dispose();

    ASSERT_GE(distanceTimes.size(), 4u);
    for (std::size_t i = 1; i < distanceTimes.size(); ++i) {
        // A run waits for the first step at or after its due time, so a gap is never shorter than
        // 0.75 and is longer by less than one step. The 1e-4 allows for rounding.
        const double gap = distanceTimes[i] - distanceTimes[i - 1];
        EXPECT_GE(gap, 0.75 - 1e-4);
        EXPECT_LT(gap, 0.75 + Platform::Core::Time::fixedDeltaTime() + 1e-4);
    }
}

}  // namespace
}  // namespace Orvik::Testing
