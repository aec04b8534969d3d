/*
 * Places characters at set distances, lets the environment's periodic pass run, and reads the
 * logic level it writes to the mobs, from 0 in the nearest band to 5 in the farthest.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::GameEnvironment;
using Platform::Math::Vector3;

// NextPass runs seven frames, about 0.117 s at 60 a second; six would land right on the 0.1 s
// mark, where rounding could miss the pass.
class EnvironmentLodTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<GameEnvironment>();
    }
    CharacterBehaviour* At(InGameCharacterRole role, const Vector3& position) {
        auto* c = Make(role);
        c->transform()->SetPosition(position);
        environment->Register(c);
        return c;
    }
    // Past the next 0.1 s pass.
    void NextPass() { RunFrames(7); }
    GameEnvironment* environment = nullptr;
};

TEST_F(EnvironmentLodTest, AMobsLevelFollowsItsDistanceToTheNearestPlayerCharacter) {
    struct Case {
        float distance;
        int lod;
    };
    // A bound belongs to the farther band: 24.9 gives 0 and 25 gives 1, 999 gives 4 and 1000 gives
    // 5.
    const Case cases[] = {{0.0f, 0},   {24.9f, 0},  {25.0f, 1},   {99.9f, 1},   {100.0f, 2},
                          {250.0f, 3}, {500.0f, 4}, {999.0f, 4}, {1000.0f, 5}, {50000.0f, 5}};
    At(InGameCharacterRole::Survivor, {0, 0, 0});
    std::vector<CharacterBehaviour*> mobs;
    for (const Case& k : cases) mobs.push_back(At(InGameCharacterRole::Mob, {k.distance, 0, 0}));
    NextPass();
    for (std::size_t i = 0; i < mobs.size(); ++i)
        EXPECT_EQ(mobs[i]->LogicLod, cases[i].lod) << "at " << cases[i].distance;
}

TEST_F(EnvironmentLodTest, TheNearestOfTheKillerAndTheSurvivorsCountsAndOtherMobsDoNot) {
    // If the mob 1 away counted, the level would be 0, and the survivor at 600 alone would give 4;
    // the killer's 120 gives 2.
    auto* mob = At(InGameCharacterRole::Mob, {0, 0, 0});
    At(InGameCharacterRole::Mob, {1, 0, 0});
    At(InGameCharacterRole::Survivor, {0, 0, 600});
    auto* killer = At(InGameCharacterRole::Killer, {0, 0, 120});
    NextPass();
    EXPECT_EQ(mob->LogicLod, 2) << "the killer 120 away is nearest";
    killer->transform()->SetPosition({0, 0, 10});
    NextPass();
    EXPECT_EQ(mob->LogicLod, 0);
}

TEST_F(EnvironmentLodTest, WithoutPlayerCharactersEveryMobThinksAtFullRate) {
    auto* mob = At(InGameCharacterRole::Mob, {0, 0, 0});
    // Starts at 4, so a final 0 must have been written by the pass.
    mob->LogicLod = 4;
    NextPass();
    EXPECT_EQ(mob->LogicLod, 0);
}

TEST_F(EnvironmentLodTest, TheLevelIsRecomputedEveryTenthOfASecondNotEveryFrame) {
    At(InGameCharacterRole::Survivor, {0, 0, 0});
    auto* mob = At(InGameCharacterRole::Mob, {10, 0, 0});
    NextPass();
    ASSERT_EQ(mob->LogicLod, 0);
    mob->transform()->SetPosition({2000, 0, 0});
    int frames = 0;
    // The cap of 20 ends the loop if no pass comes. Otherwise it stops in the frame whose pass
    // wrote the level, which leaves nearly a full interval for the hand-set 3 below.
    while (mob->LogicLod == 0 && frames < 20) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(mob->LogicLod, 5);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 7) << "within one 0.1 s interval at 60 frames a second";
    // No pass ran in between: a level set by hand stays until the next one.
    mob->LogicLod = 3;
    RunFrames(1);
    EXPECT_EQ(mob->LogicLod, 3);
}

}  // namespace
