/*
 * Checks which trackers the factory puts on a character of each role, and how a survivor's own
 * tracker is swapped when it turns offensive. The main test is a table: for each role it makes a
 * character on the stage fixture, runs the factory and compares the components on the "trackable"
 * child with the row, position by position. The order of creation is therefore part of what is
 * checked, and so is which of them the character keeps as its CharacterTrackable. The remaining
 * tests cover a role the factory has no entry for, and a character that turns offensive with and
 * without a tracker.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/CharacterTrackableFactory.h"
#include "src/battle/world/MobTrackable.h"
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"
#include "src/battle/world/OnDyingSurvivorTrackable.h"
#include "src/battle/world/TreasureTrackable.h"
#include "tests/battle/trackables/TrackablesStage.h"

namespace Orvik::Testing {
namespace {

using Role = InGameCharacterRole;

// Rows are filled by position, so a field added in the middle shifts the meaning of every value
// after it. The kind is held by pointer because a type_info cannot be copied; the objects live for
// the whole program.
struct FactoryExpected {
    const std::type_info* kind;
    TrackerType type;
    std::vector<Role> roles;
    Color32 color;  // unchecked for mobs, whose colour is the mood's
    bool enabled;
    // Compared exactly, which works because the expected ranges are whole numbers that a float
    // holds without rounding.
    float distance;
    bool eye;
    bool ignoredRole;
    bool ignoredDistance;
};

class TrackablesFactoryTest : public TrackablesStageFixture {};

TEST_F(TrackablesFactoryTest, EachRoleGetsItsTrackersInOrderOnAChildAtItsOrigin) {
    const Color32 grey{139, 165, 167, 255};
    const Color32 red{255, 141, 141, 255};
    // Shared by the Mob, ImmortalKiller and Killer rows. It is off and has a range of 0, so
    // switching it on is not enough to show it to a survivor standing at a distance.
    const FactoryExpected killerTracker{&typeid(Battle::CharacterTrackable), TrackerType::Killer, {Role::Survivor}, red, false, 0, false, false, false};
    struct Case {
        Role role;
        std::vector<FactoryExpected> trackers;
        int ownIndex;  // which one becomes the character's CharacterTrackable
    };
    // The mimic's row repeats the survivor's. In the Mob and ImmortalKiller rows the killer
    // tracker comes last, hence index 2, while a survivor's own tracker comes first.
    const std::vector<Case> cases = {
        {Role::Survivor,
         {{&typeid(Battle::CharacterTrackable), TrackerType::Survivor, {Role::Survivor}, grey, false, 50, true, false, false},
          {&typeid(Battle::OnDetectedSensingCharacterTrackable), TrackerType::DetectSensing,
           {Role::Killer, Role::Mob, Role::MimicSurvivor, Role::ImmortalKiller}, red, true, 0, false, false, true},
          {&typeid(Battle::TreasureTrackable), TrackerType::Treasure, {}, {255, 255, 141, 255}, false, 0, false, true, true},
          {&typeid(Battle::OnDyingSurvivorTrackable), TrackerType::DyingSurvivor, {Role::Survivor}, grey, true, 0, false, false, true}},
         0},
        {Role::MimicSurvivor,
         {{&typeid(Battle::CharacterTrackable), TrackerType::Survivor, {Role::Survivor}, grey, false, 50, true, false, false},
          {&typeid(Battle::OnDetectedSensingCharacterTrackable), TrackerType::DetectSensing,
           {Role::Killer, Role::Mob, Role::MimicSurvivor, Role::ImmortalKiller}, red, true, 0, false, false, true},
          {&typeid(Battle::TreasureTrackable), TrackerType::Treasure, {}, {255, 255, 141, 255}, false, 0, false, true, true},
          {&typeid(Battle::OnDyingSurvivorTrackable), TrackerType::DyingSurvivor, {Role::Survivor}, grey, true, 0, false, false, true}},
         0},
        {Role::Mob,
         {{&typeid(Battle::MobTrackable), TrackerType::Mob, {Role::Killer, Role::MimicSurvivor, Role::ImmortalKiller, Role::Mob}, {}, true, 30, true, false, false},
          {&typeid(Battle::MobTrackable), TrackerType::Mob, {Role::Survivor}, {}, false, 30, true, false, false},
          killerTracker},
         2},
        {Role::ImmortalKiller,
         {{&typeid(Battle::OnDetectedSensingCharacterTrackable), TrackerType::DetectSensing, {Role::Survivor, Role::Killer},
           {170, 169, 141, 255}, true, 0, false, false, true},
          {&typeid(Battle::CharacterTrackable), TrackerType::ImmortalKiller, {Role::Survivor}, red, false, 30, true, false, false},
          killerTracker},
         2},
        {Role::Killer, {killerTracker}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // The character stands away from the origin, so a child left at the world origin would
        // have the local position (-3, 0, -4) and fail the check below.
        auto* character = Make(c.role, {3, 0, 4});
        Battle::CharacterTrackableFactory().Create(character);
        auto* child = character->transform()->Find("trackable");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->localPosition(), Vector3::zero());
        const auto trackers = TrackersOf(*character);
        // Fatal, because the loop indexes the expected row with the same i and would run past its
        // end if the factory added more.
        ASSERT_EQ(trackers.size(), c.trackers.size());
        for (std::size_t i = 0; i < trackers.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& want = c.trackers[i];
            const auto* got = trackers[i];
            // Compares the exact dynamic type. A class derived from the wanted kind fails here,
            // though a dynamic_cast would accept it.
            EXPECT_EQ(typeid(*got), *want.kind);
            EXPECT_EQ(got->TrackerType(), want.type);
            EXPECT_EQ(got->showableRole, want.roles);
            if (want.type != TrackerType::Mob) {
                EXPECT_EQ(got->HudColor(), want.color);
            }
            EXPECT_EQ(got->enabledTrack, want.enabled);
            EXPECT_EQ(got->showableDistance, want.distance);
            EXPECT_EQ(got->useCharacterEye, want.eye);
            EXPECT_EQ(got->IgnoredRole, want.ignoredRole);
            EXPECT_EQ(got->IgnoredDistance, want.ignoredDistance);
            EXPECT_EQ(got->TrackingPoint(), child);
        }
        // The cast brings the character's pointer to the base type held in the list, so both sides
        // compare as Trackable pointers.
        EXPECT_EQ(static_cast<Battle::Trackable*>(character->CharacterTrackable), trackers[static_cast<std::size_t>(c.ownIndex)]);
    }
}

// The factory adds the child before it looks the role up, so the exception leaves a child without
// trackers and the character's own pointer still null.
TEST_F(TrackablesFactoryTest, ARoleOutsideTheFiveLeavesTheEmptyObjectAndFails) {
    auto* character = Make(Role::Survivor);
    // Overwritten after Make, so the character is built as a survivor and the factory is what
    // meets the value 7.
    character->CharacterRole = static_cast<Role>(7);
    EXPECT_THROW(Battle::CharacterTrackableFactory().Create(character), std::out_of_range);
    ASSERT_NE(character->transform()->Find("trackable"), nullptr);
    EXPECT_TRUE(TrackersOf(*character).empty());
    EXPECT_EQ(character->CharacterTrackable, nullptr);
}

// Turning offensive hands the survivors a killer tracker in place of the survivor one.
TEST_F(TrackablesFactoryTest, TurningOffensiveReplacesTheOwnTrackerWithAKillerOne) {
    auto* character = Make(Role::Survivor);
    Battle::CharacterTrackableFactory().Create(character);
    auto* before = character->CharacterTrackable;
    // The factory leaves this tracker off. Without switching it on here, the later check that the
    // old one was disabled would pass even if SetOffensive never touched it.
    before->enabledTrack = true;
    character->SetOffensive();
    auto* after = character->CharacterTrackable;
    // The replacement is a new component beside the old one on the same object. The old one stays
    // alive but disabled, so a pointer kept from before still works but refers to a tracker no
    // longer in use.
    ASSERT_NE(after, before);
    EXPECT_FALSE(before->enabledTrack);
    EXPECT_EQ(after->gameObject(), before->gameObject());
    EXPECT_EQ(after->TrackerType(), TrackerType::Killer);
    EXPECT_EQ(after->showableRole, std::vector<Role>{Role::Survivor});
    EXPECT_EQ(after->HudColor(), (Color32{255, 141, 141, 255}));
    EXPECT_FALSE(after->enabledTrack);
    EXPECT_EQ(after->showableDistance, 0.0f);
    EXPECT_FALSE(after->useCharacterEye);
    EXPECT_EQ(after->Target(), character);

    // Make does not run the factory, so this character has no tracker when it turns offensive.
    auto* untracked = Make(Role::Killer);
    untracked->SetOffensive();
    EXPECT_EQ(untracked->CharacterTrackable, nullptr) << "without a tracker there is nothing to replace";
}

}  // namespace
}  // namespace Orvik::Testing
