/*
 * Compares, for each pair of target role and observer role, the set of tracker types the observer
 * may see. The observers are made once and stay at the origin, while each target is made, given
 * its trackers and states, checked against all observers and destroyed before the next one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "src/battle/world/CharacterTrackableFactory.h"
#include "tests/battle/trackables/TrackablesStage.h"

namespace Orvik::Testing {
namespace {

using Role = InGameCharacterRole;

class TrackablesMatrixTest : public TrackablesStageFixture {};

// Every tracker of a character 10 units away switched on, a survivor target dying with the
// treasure and silhouetted for the observer: which kinds each observer role sees.
TEST_F(TrackablesMatrixTest, WhatEachObserverRoleSeesOfEachRole) {
    using T = TrackerType;
    // This order is the index shared by the watching list and the columns of each row; changing it
    // means reordering every row.
    const std::vector<Role> observers = {Role::Killer, Role::Survivor, Role::Mob, Role::ImmortalKiller, Role::MimicSurvivor};
    struct Case {
        Role target;
        std::vector<std::set<T>> seen;  // by observer, in the order above
    };
    const std::set<T> survivorToKillerSide = {T::DetectSensing, T::Treasure};
    const std::set<T> survivorToSurvivor = {T::Survivor, T::Treasure, T::DyingSurvivor};
    // The killer row is empty although its tracker is switched on: its range is 0 and the target
    // is 10 units away. For the same reason no row contains T::Killer.
    const Case cases[] = {
        {Role::Survivor, {survivorToKillerSide, survivorToSurvivor, survivorToKillerSide, survivorToKillerSide, survivorToKillerSide}},
        {Role::MimicSurvivor, {{T::Treasure}, survivorToSurvivor, {T::Treasure}, {T::Treasure}, {T::Treasure}}},
        {Role::Mob, {{T::Mob}, {T::Mob}, {T::Mob}, {T::Mob}, {T::Mob}}},
        {Role::ImmortalKiller, {{}, {T::ImmortalKiller}, {}, {}, {}}},
        {Role::Killer, {{}, {}, {}, {}, {}}},
    };
    std::vector<Battle::CharacterBehaviour*> watching;
    for (auto role : observers) watching.push_back(Make(role));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        auto* target = Make(c.target, {0, 0, 10});
        Battle::CharacterTrackableFactory().Create(target);
        for (auto* trackable : TrackersOf(*target)) trackable->enabledTrack = true;
        if (target->IsSurvivorOrMimicSurvivor()) {
            target->SetTreasure(true);
            target->SetState(CharacterStateType::Dying);
            for (auto* observer : watching) target->ApplySilhouette(observer, Platform::Math::Color::red(), 60.0f);
        }
        for (std::size_t i = 0; i < observers.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(observers[i]));
            // Being a set, it merges trackers of one type. A mob carries two of type Mob, one for
            // survivors and one for the others, and either gives the same entry.
            std::set<T> seen;
            for (auto* trackable : TrackersOf(*target))
                if (trackable->IsShowableTrack(watching[i])) seen.insert(trackable->TrackerType());
            EXPECT_EQ(seen, c.seen[i]);
        }
        // The frame after Destroy lets the removal take effect before the next target is made.
        Platform::Core::Object::Destroy(target->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Testing
