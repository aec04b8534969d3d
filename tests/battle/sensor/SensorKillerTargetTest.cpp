/*
 * Checks which characters a locally controlled killer's sensor picks as possession target (a mob)
 * and as mimic target (a survivor). The tests place bodies ahead of the camera, wait 0.2 s for the
 * sensor to look, and compare its answer with the expected character. Role, control and position
 * are then changed on the same characters to tell a target that is kept from one that is cleared
 * or found anew.
 */
#include <gtest/gtest.h>

#include "tests/battle/sensor/SensorStage.h"

namespace Orvik::Testing {
namespace {

// A locally controlled killer at the origin looking along +z through the camera.
class SensorKillerTargetTest : public SensorStageFixture {
protected:
    // Control has to be switched on, as a killer that is not driven here has its targets cleared.
    // LookThrough needs the killer's eye, so it comes last.
    void SetUp() override {
        SensorStageFixture::SetUp();
        killer = Make(InGameCharacterRole::Killer, {0, 0, 0});
        killer.character->SetControlEnabled(true);
        LookThrough(killer);
    }
    BodyTestCharacter killer;
};

// The farther mob is made first, so taking the oldest one would give the wrong answer. Once dying,
// the near mob stays where it is and the sensor has to pass over it.
TEST_F(SensorKillerTargetTest, TheNearestVisibleLivingMobInTheConeIsThePossessionTarget) {
    auto far = Make(InGameCharacterRole::Mob, {0, 0, 8});
    auto near = Make(InGameCharacterRole::Mob, {0.5f, 0, 5});
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), near.character);

    near.character->SetState(CharacterStateType::Dying);
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), far.character) << "a dying mob is no target";
}

TEST_F(SensorKillerTargetTest, AMobBehindAWallOrOutsideTheConeIsNoTarget) {
    auto hidden = Make(InGameCharacterRole::Mob, {0, 0, 4});
    // The wall is 1.6 wide, so it ends 0.8 to each side of the axis.
    BodyStageBox("Wall", {0, 1, 2}, {1.6f, 4, 0.2f});
    auto aside = Make(InGameCharacterRole::Mob, {3, 0, 2});  // about 30 degrees off the camera's axis
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), nullptr);

    // From the camera at z -4 this mob is about 21 degrees off the axis, against nearly 27 for the
    // one aside. The line from the killer to it crosses z 2 at x 1.1, clear of the wall's edge at
    // 0.8.
    auto visible = Make(InGameCharacterRole::Mob, {4.5f, 0, 8});  // farther, seen past the wall
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), visible.character);
    (void)hidden;
    (void)aside;
}

// The query answers at most ten colliders, oldest first; the killer's own is one of them.
TEST_F(SensorKillerTargetTest, OnlyTheTenCollidersTheQueryAnswersAreConsidered) {
    // With 8 fillers the killer, the fillers and the mob make 10 and the mob is just included;
    // with 9 it is the eleventh and drops out.
    for (int fillers : {8, 9}) {
        SCOPED_TRACE(fillers);
        std::vector<GameObject*> made;
        for (int i = 0; i < fillers; ++i)
            made.push_back(BodyStageBox("Filler", {static_cast<float>(i) - 4, 1, -3}, {0.5f, 2, 0.5f},
                                        LayerMask::Character)
                               ->gameObject());
        // Made after the fillers so that it is the youngest collider and the first to be left out.
        auto mob = Make(InGameCharacterRole::Mob, {0, 0, 5});
        made.push_back(mob.object);
        Wait(0.2f);
        EXPECT_EQ(SensorOf(killer).PossessionTarget(), fillers == 8 ? mob.character : nullptr);
        // Fillers left standing would count towards the limit in the next round.
        for (auto* object : made) Platform::Core::Object::Destroy(object);
        Wait(0.2f);
    }
}

TEST_F(SensorKillerTargetTest, AMimicTargetIsASurvivorStrictlyNearerThanTheCopyDistance) {
    struct Case {
        float distance;
        bool target;
    };
    for (const Case& c : {Case{2.9f, true}, Case{3.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // The distance is measured from where the killer stands now, not from the origin it was
        // made at.
        const Vector3 feet = killer.object->transform()->position();
        auto survivor = Make(InGameCharacterRole::Survivor, feet + Vector3(0, 0, c.distance));
        Wait(0.2f);
        // The comparison is exact on purpose: at 3.0 the smallest drift would put the survivor on
        // the other side of the limit.
        ASSERT_EQ((survivor.object->transform()->position() - killer.object->transform()->position()).magnitude(),
                  c.distance);
        EXPECT_EQ(SensorOf(killer).MimicTarget(), c.target ? survivor.character : nullptr);
        EXPECT_EQ(SensorOf(killer).PossessionTarget(), nullptr) << "a survivor is never possessed";
        Platform::Core::Object::Destroy(survivor.object);
        Wait(0.2f);
    }
}

// The camera behind a mob-driving killer sees its own body first.
TEST_F(SensorKillerTargetTest, AMobDrivingKillerIsNoTargetOfItself) {
    // The same body changes its role, so it keeps its control and its place in front of the
    // camera. Added later, a second mob farther ahead has to be found past it.
    killer.character->CharacterRole = InGameCharacterRole::Mob;
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), nullptr);

    auto mob = Make(InGameCharacterRole::Mob, {0, 0, 6});
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), mob.character);
}

TEST_F(SensorKillerTargetTest, OnlyTheLocalKillerOrMobLooksForTargets) {
    auto mob = Make(InGameCharacterRole::Mob, {0, 0, 5});
    Wait(0.2f);
    ASSERT_EQ(SensorOf(killer).PossessionTarget(), mob.character);

    // The mob moves out of reach together with the role change. A new look would find nothing, so
    // a target that is still there shows that none took place.
    killer.character->CharacterRole = InGameCharacterRole::ImmortalKiller;
    mob.object->transform()->SetPosition({0, 0, 30});
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), mob.character) << "other roles keep the last result";

    // The role stays as it was, so the loss of control alone clears the target.
    killer.character->SetControlEnabled(false);
    Wait(0.2f);
    EXPECT_EQ(SensorOf(killer).PossessionTarget(), nullptr) << "a peer that does not drive it clears them";
}

}  // namespace
}  // namespace Orvik::Testing
