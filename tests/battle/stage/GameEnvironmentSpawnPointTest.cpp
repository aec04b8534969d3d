/*
 * Checks how the game environment finds spawn points, spawn groups and the height limit among the
 * markers on a stage. The fixture places markers in a known order and then builds; the lookups
 * answer from what that build found, so a test that adds markers must build again before it
 * expects them. The markers have distinct x positions, which lets a test tell by one number which
 * marker was returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/battle/stage/StageTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Platform::Math::Vector3;

// A killer point, a survivor point, a second killer point, a survivor group of three points and
// one without points, in that scene order.
class GameEnvironmentSpawnPointTest : public EngineFixture {
protected:
    // The order of the calls is part of the test data, because \"the first point of a role\" means
    // the first in scene order. Build comes last since it only finds the markers already placed.
    void SetUp() override {
        EngineFixture::SetUp();
        stage = std::make_unique<StageTestStage>();
        stage->AddSpawnPoint(InGameCharacterRole::Killer, {1, 0, 0});
        stage->AddSpawnPoint(InGameCharacterRole::Survivor, {2, 0, 0});
        stage->AddSpawnPoint(InGameCharacterRole::Killer, {3, 0, 0});
        group = stage->AddSpawnPointGroup(InGameCharacterRole::Survivor, {10, 0, 0}, {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}});
        emptyGroup = stage->AddSpawnPointGroup(InGameCharacterRole::Survivor, {20, 0, 0}, {});
        stage->Build();
    }
    void TearDown() override {
        // The stage's objects live in the engine, so the stage goes before the base takes the
        // engine down.
        stage.reset();
        EngineFixture::TearDown();
    }
    Battle::GameEnvironment* Environment() const { return stage->environment; }

    std::unique_ptr<StageTestStage> stage;
    Battle::SpawnPointGroup* group = nullptr;
    Battle::SpawnPointGroup* emptyGroup = nullptr;
};

TEST_F(GameEnvironmentSpawnPointTest, EachRoleGetsItsPointByTheRules) {
    enum class Group { None, ThreePoints, Empty };
    struct Case {
        const char* what;
        InGameCharacterRole role;
        Group group;
        std::size_t index;
        float x;
    };
    // The index wraps by the number of points in the group. With three points, 3 gives 3 % 3 = 0
    // and x = 10, while 7 gives 7 % 3 = 1 and x = 11. Without a group the index has no effect: 4
    // still gives the first survivor point at x = 2.
    const Case cases[] = {
        {"a survivor takes the group's point at the index", InGameCharacterRole::Survivor, Group::ThreePoints, 2, 12},
        {"the fourth survivor wraps to the first point", InGameCharacterRole::Survivor, Group::ThreePoints, 3, 10},
        {"a far index wraps too", InGameCharacterRole::Survivor, Group::ThreePoints, 7, 11},
        {"a group without points gives its own place", InGameCharacterRole::Survivor, Group::Empty, 5, 20},
        {"a survivor without a group takes the first survivor point", InGameCharacterRole::Survivor, Group::None, 4, 2},
        {"the killer takes the first killer point", InGameCharacterRole::Killer, Group::None, 0, 1},
        {"the killer ignores a group", InGameCharacterRole::Killer, Group::ThreePoints, 1, 1},
    };
    for (const auto& c : cases) {
        const Battle::SpawnPointGroup* chosen = c.group == Group::ThreePoints ? group : c.group == Group::Empty ? emptyGroup : nullptr;
        auto* point = Environment()->SpawnPoint(c.role, chosen, c.index);
        ASSERT_NE(point, nullptr) << c.what;
        EXPECT_FLOAT_EQ(point->position().x, c.x) << c.what;
    }
}

TEST_F(GameEnvironmentSpawnPointTest, AnotherRoleIsAnArgumentError) {
    // A valid group is passed along, so the refusal can only come from the role.
    for (auto role : {InGameCharacterRole::Mob, InGameCharacterRole::ImmortalKiller, InGameCharacterRole::MimicSurvivor})
        EXPECT_THROW(Environment()->SpawnPoint(role, group, 0), std::out_of_range) << static_cast<int>(role);
}

TEST_F(GameEnvironmentSpawnPointTest, AStageWithoutAPointOfTheRoleFailsTheLookup) {
    // Only the groups stay on the stage.
    for (auto* point : Environment()->SpawnPoints()) Platform::Core::Object::Destroy(point->gameObject());
    RunFrames(1);
    stage->Build();
    EXPECT_THROW(Environment()->SpawnPoint(InGameCharacterRole::Killer, nullptr, 0), std::runtime_error);
    // The survivor groups are still on the stage, yet their points do not stand in for a single
    // survivor point when no group is passed.
    EXPECT_THROW(Environment()->SpawnPoint(InGameCharacterRole::Survivor, nullptr, 0), std::runtime_error);
    EXPECT_FLOAT_EQ(Environment()->SpawnPoint(InGameCharacterRole::Survivor, group, 1)->position().x, 11);
}

TEST_F(GameEnvironmentSpawnPointTest, OnlyMarkersOnActiveLiveObjectsFoundByTheLastBuildCount) {
    auto* late = stage->AddSpawnPoint(InGameCharacterRole::Survivor, {30, 0, 0});
    // Three are the single markers from SetUp. The three points inside the group are not counted
    // among them.
    EXPECT_EQ(Environment()->SpawnPoints().size(), 3u) << "a marker placed after the build is not found";
    auto* hidden = stage->AddSpawnPoint(InGameCharacterRole::Killer, {40, 0, 0});
    hidden->gameObject()->SetActive(false);
    stage->Build();
    // Three from SetUp plus the late one. The hidden marker was placed before this build as well
    // but is left out because its object is inactive.
    EXPECT_EQ(Environment()->SpawnPoints().size(), 4u);
    EXPECT_EQ(Environment()->SpawnPoints().back(), late);

    // The first survivor point leaves the stage: the next one answers.
    Platform::Core::Object::Destroy(Environment()->SpawnPoints()[1]->gameObject());
    RunFrames(1);
    EXPECT_FLOAT_EQ(Environment()->SpawnPoint(InGameCharacterRole::Survivor, nullptr, 0)->position().x, 30);
}

TEST_F(GameEnvironmentSpawnPointTest, LookupsBeforeTheBuildFindNothing) {
    auto* fresh = Platform::Core::GameObject::Create("Other")->AddComponent<Battle::GameEnvironment>();
    EXPECT_TRUE(fresh->SpawnPoints().empty());
    // Before a build, a missing group is answered with null but a missing point with an exception,
    // so callers have to handle the two differently.
    EXPECT_EQ(fresh->SpawnPointGroup(InGameCharacterRole::Survivor), nullptr);
    EXPECT_THROW(fresh->SpawnPoint(InGameCharacterRole::Killer, nullptr, 0), std::runtime_error);
}

TEST_F(GameEnvironmentSpawnPointTest, AGroupOfTheRoleIsChosenAtRandomAndNoneWithoutOne) {
    auto* killerGroup = stage->AddSpawnPointGroup(InGameCharacterRole::Killer, {50, 0, 0}, {{50, 0, 0}});
    stage->Build();
    std::set<Battle::SpawnPointGroup*> seen;
    // The choice is random, so it is drawn many times. If both groups are equally likely, the
    // chance that 200 draws miss one of them is vanishingly small.
    for (int i = 0; i < 200; ++i) seen.insert(Environment()->SpawnPointGroup(InGameCharacterRole::Survivor));
    // The group without points can be chosen too; SpawnPoint then answers with the group's own
    // place.
    EXPECT_EQ(seen, (std::set<Battle::SpawnPointGroup*>{group, emptyGroup}));
    EXPECT_EQ(Environment()->SpawnPointGroup(InGameCharacterRole::Killer), killerGroup);
    EXPECT_EQ(Environment()->SpawnPointGroup(InGameCharacterRole::Mob), nullptr);
}

TEST_F(GameEnvironmentSpawnPointTest, TheNearestGroupIsMeasuredFromTheGroupsPlaceAndTheEarlierWinsATie) {
    // From x = 18 the empty group's place at 20 is 2 away and the other group's place at 10 is 8
    // away. A group needs no points to be the nearest.
    EXPECT_EQ(Environment()->GetNearestSpawnPointGroup(InGameCharacterRole::Survivor, {18, 0, 0}), emptyGroup);
    // Both places are 5 away from x = 15, so the group placed first is the answer.
    EXPECT_EQ(Environment()->GetNearestSpawnPointGroup(InGameCharacterRole::Survivor, {15, 0, 0}), group);
    // There are killer points on this stage but no killer group, and single points do not count
    // here.
    EXPECT_EQ(Environment()->GetNearestSpawnPointGroup(InGameCharacterRole::Killer, {15, 0, 0}), nullptr);
}

TEST_F(GameEnvironmentSpawnPointTest, TheHeightLimitComesFromTheFirstMarker) {
    EXPECT_TRUE(std::isinf(Environment()->HeightLimit())) << "no marker: unlimited";
    auto* first = stage->AddHeightLimit(100.0f);
    // The second limit is the lower one, so the test can tell \"the first marker\" from \"the
    // lowest marker\".
    stage->AddHeightLimit(12.0f);
    stage->Build();
    EXPECT_FLOAT_EQ(Environment()->HeightLimit(), 100.0f);
    Platform::Core::Object::Destroy(first->gameObject());
    RunFrames(1);
    // The second marker takes over once the first is destroyed and the stage is built again.
    stage->Build();
    EXPECT_FLOAT_EQ(Environment()->HeightLimit(), 12.0f);
}

}  // namespace
}  // namespace Orvik::Testing
