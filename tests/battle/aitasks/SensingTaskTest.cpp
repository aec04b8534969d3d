#include <gtest/gtest.h>

#include "src/battle/character/ICharacterLogicContext.h"
#include "tests/battle/aitasks/AiTaskStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::MasterData::InGameCharacterRole;

// The own character is a mob with eyes at the origin, looking along +z.
class SensingTaskTest : public AiTaskStageFixture {
protected:
    void SetUp() override {
        AiTaskStageFixture::SetUp();
        Own(MakeSeeingCharacter({0, 0, 0}, InGameCharacterRole::Mob));
    }
};

// It is the search's sight that ends the wait, not the candidate: an ally seen is enough.
TEST_F(SensingTaskTest, SearchingWhileWaitingEndsOnSeeingAnAllyOfTheChosenRoles) {
    MakeSeeingCharacter({0, 0, 5}, InGameCharacterRole::Mob);
    LoadTask("SearchWhileWaiting", R"({"waitTime": 10, "IsTargetingMob": true})");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->VisibleTargets().size(), 1u);
    EXPECT_FALSE(brain->HasApproachingCandidate());
}

TEST_F(SensingTaskTest, SearchingWhileWaitingIgnoresRolesItWasNotToldToLookFor) {
    MakeSeeingCharacter({0, 0, 5}, InGameCharacterRole::Mob);
    LoadTask("SearchWhileWaiting", R"({"waitTime": 10, "IsTargetingKiller": true, "IsTargetingSurvivor": true})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EXPECT_TRUE(brain->VisibleTargets().empty());
}

TEST_F(SensingTaskTest, SearchFollowTargetFollowsTheFastestSensedCharacter) {
    auto* slow = MakeSeeingCharacter({0, 0, 4}, InGameCharacterRole::Survivor);
    auto* fast = MakeSeeingCharacter({2, 0, 6}, InGameCharacterRole::Mob);
    auto* tied = MakeSeeingCharacter({-2, 0, 6}, InGameCharacterRole::Survivor);
    auto velocity = [](Orvik::Battle::ICharacterLogicContext* character, const Vector3& value) {
        character->SetLogicVelocity(value);
    };
    velocity(slow, {1, 0, 0});
    velocity(fast, {0, 0, -3});
    velocity(tied, {3, 0, 0});  // as fast, but sensed later
    LoadTask("SearchFollowTarget");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->FollowTarget(), fast->transform());
}

}  // namespace
