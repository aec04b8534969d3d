/*
 * Checks a breakable object that keeps two HP values: a ghost value for damage predicted locally
 * and an actual value for damage confirmed by the host. The ghost value decides whether the model
 * is shown, while the actual one decides the broken state and the colliders. Confirmed damage
 * arrives either as an amount through TakeActualDamage or as an absolute value through
 * ReplicateHp. Changes of the actual HP are collected from its stream by the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/world/BreakableBehaviour.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

// A breakable of 10 HP with its model and colliders under their own roots.
class BreakableObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = GameObject::Create("Crate");
        // The root stays inactive until the maximum HP and both child roots are set, so activation
        // finds the component fully configured.
        root->SetActive(false);
        breakable = root->AddComponent<Battle::BreakableBehaviour>();
        breakable->maxHp = 10;
        breakable->modelRoot = GameObject::Create("Model", root->transform());
        breakable->colliderRoot = GameObject::Create("Colliders", root->transform());
        root->SetActive(true);
        subscription = breakable->OnActualHpChanged().Subscribe([this](std::int32_t hp) { actualHps.push_back(hp); });
    }
    bool ModelShown() const { return breakable->modelRoot->activeSelf(); }
    bool CollidersOn() const { return breakable->colliderRoot->activeSelf(); }

    Battle::BreakableBehaviour* breakable = nullptr;
    Platform::Reactive::DisposablePtr subscription;
    std::vector<std::int32_t> actualHps;
};

TEST_F(BreakableObjectTest, APredictedBreakHidesTheModelButKeepsTheCollidersUntilTheHostConfirms) {
    breakable->TakeGhostDamage(10);
    EXPECT_EQ(breakable->GhostHp(), 0);
    EXPECT_EQ(breakable->ActualHp(), 10);
    EXPECT_FALSE(ModelShown());
    // Never confirmed: nothing to walk or shoot through.
    EXPECT_TRUE(CollidersOn());
    EXPECT_FALSE(breakable->Broken());
    EXPECT_TRUE(breakable->IsDamageReceivable(nullptr));
    // A second of frames shows that the colliders do not go away with time either.
    RunFrames(60);
    EXPECT_TRUE(CollidersOn());

    EXPECT_EQ(breakable->TakeActualDamage(10), 10);
    EXPECT_TRUE(breakable->Broken());
    EXPECT_FALSE(CollidersOn());
    EXPECT_FALSE(breakable->IsDamageReceivable(nullptr));
}

TEST_F(BreakableObjectTest, ActualDamageBreaksOnceAndAnswersTheDamageAskedFor) {
    // 25 damage on 10 HP stops the HP at 0 but still answers 25, the amount asked for and not the
    // 10 that were left.
    EXPECT_EQ(breakable->TakeActualDamage(25), 25);
    EXPECT_EQ(breakable->ActualHp(), 0);
    EXPECT_EQ(breakable->GhostHp(), 0);
    EXPECT_TRUE(breakable->Broken());
    EXPECT_FALSE(ModelShown());
    EXPECT_FALSE(CollidersOn());
    // Once broken, further damage answers 0 and publishes nothing, which is why the stream holds a
    // single 0 at the end.
    EXPECT_EQ(breakable->TakeActualDamage(5), 0);
    // Broken is final: predictions change nothing either.
    breakable->TakeGhostDamage(5);
    EXPECT_EQ(actualHps, std::vector<std::int32_t>{0});
}

TEST_F(BreakableObjectTest, TheShownHpFollowsTheActualOnlyDownwards) {
    breakable->TakeGhostDamage(3);
    EXPECT_EQ(breakable->GhostHp(), 7);
    // The host confirms less than predicted: the prediction stands.
    breakable->TakeActualDamage(1);
    EXPECT_EQ(breakable->GhostHp(), 7);
    // The ghost value is the lower of the two. After 1 damage the actual HP is 9 and the ghost
    // stays at 7; after 4 more the actual is 5 and pulls the ghost down to 5.
    breakable->TakeActualDamage(4);
    EXPECT_EQ(breakable->GhostHp(), 5);
    EXPECT_TRUE(ModelShown());
    EXPECT_EQ(actualHps, (std::vector<std::int32_t>{9, 5}));
}

TEST_F(BreakableObjectTest, ReplicatingTheHostsHpTakesTheDifferenceAndTheSameHpChangesNothing) {
    // ReplicateHp takes the HP itself and not a damage amount: 10 against 10 is no difference and
    // stays silent, then 4 counts as 6 damage.
    breakable->ReplicateHp(10);
    EXPECT_TRUE(actualHps.empty());
    breakable->ReplicateHp(4);
    EXPECT_EQ(breakable->ActualHp(), 4);
    breakable->ReplicateHp(0);
    EXPECT_TRUE(breakable->Broken());
    EXPECT_EQ(actualHps, (std::vector<std::int32_t>{4, 0}));
}

}  // namespace
}  // namespace Orvik::Testing
