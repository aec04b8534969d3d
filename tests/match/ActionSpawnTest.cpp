#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"
#include "src/battle/skill/SpawnMobSkillEffect.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "tests/match/ActionStage.h"
#include "tests/match/SkillSpawnGrants.h"

namespace Orvik::Testing {
namespace {

class ActionSpawnTest : public ActionStage {
protected:
    // The host's network characters of the mob role.
    int HostMobs() const {
        int count = 0;
        for (auto* go : engine->AllGameObjects()) {
            auto* character = go->GetComponent<Battle::NetworkCharacter>();
            auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
            if (behaviour && behaviour->IsMob() && !go->IsDestroyRequested() && character->Runner() == HostRunner()) ++count;
        }
        return count;
    }
    template <class T>
    std::vector<T*> HostObjects() const {
        std::vector<T*> found;
        for (auto* go : engine->AllGameObjects()) {
            auto* item = go->GetComponent<T>();
            if (item && !go->IsDestroyRequested() && item->Object() && item->Object()->Runner() == HostRunner())
                found.push_back(item);
        }
        return found;
    }
    // The host serves only what the requester's skills spawn, and stuns for the skill's time: the
    // killer's granted skill spawns the mob anywhere on the stage for `stunTime`.
    void GrantMob(Battle::CharacterBehaviour* character, float stunTime) {
        MasterData::MobMasterDataRepository repository;
        auto mob = Await(repository.Get(ActionWandererId), 600);
        std::shared_ptr<Battle::InGameSkill> skill;
        GrantSpawnSkill<Battle::SpawnMobSkillEffect>(
            character,
            [&](Battle::SpawnMobSkillEffect& effect) {
                effect.mobMasterData = mob;
                effect.maxDistance = 1000.0f;
                effect.spawnEffectDuration = stunTime;
            },
            &skill);
        ActivateSpawnSkill(skill);
    }
    void AskForMob(float stunTime, const char* mob = ActionWandererId) {
        GrantMob(killer->CharacterBehaviour(), stunTime);
        killer->onSpawnMob.OnNext(Battle::NetworkCharacter::SpawnMobEvent{mob, Platform::Math::Vector3{-25, 0, 0}, 7.0f});
    }
};

// A mob request stuns the requester for exactly its time from the queueing, however long the mob
// takes to appear (slow peers here), and the mob appears.
TEST_F(ActionSpawnTest, AMobRequestStunsTheRequesterForItsTimeFromTheQueueing) {
    transportNetwork->SetConditions({0.4, 0, 0, 0});
    const int mobs = HostMobs();
    AskForMob(1.5f);
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Stun; }, 60));
    const double stunned = Now();
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) != Battle::CharacterStateType::Stun; }, 600));
    EXPECT_NEAR(Now() - stunned, 1.5, 0.05);
    EXPECT_EQ(StateOf(killer), Battle::CharacterStateType::Default);
    EXPECT_TRUE(RunUntil([&] { return HostMobs() == mobs + 1; }, 1200));
}

// A negative or non-finite stun time stuns for no time at all instead of stranding the requester
// in the stun.
TEST_F(ActionSpawnTest, AnUnreadableStunTimeCountsAsNone) {
    for (float time : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        AskForMob(time);
        ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Stun; }, 60)) << time;
        EXPECT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Default; }, 3)) << time;
    }
}

// A requester that is stunned, or a survivor that is down, is not heard: no mob, no new stun.
TEST_F(ActionSpawnTest, ARequestFromAStunnedOrDownedRequesterIsDropped) {
    const int mobs = HostMobs();
    AskForMob(1.0f);
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Stun; }, 60));
    AskForMob(5.0f);
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Default; }, 120));
    RunFrames(120);
    EXPECT_EQ(StateOf(killer), Battle::CharacterStateType::Default);

    survivor->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    ASSERT_EQ(StateOf(survivor), Battle::CharacterStateType::Dying);
    GrantMob(survivor->CharacterBehaviour(), 1.0f);
    survivor->onSpawnMob.OnNext(Battle::NetworkCharacter::SpawnMobEvent{ActionWandererId, {-25, 0, 5}, 1.0f});
    RunFrames(120);
    EXPECT_EQ(StateOf(survivor), Battle::CharacterStateType::Dying);
    EXPECT_EQ(HostMobs(), mobs + 1);
}

// A mob id that no skill of the requester names (here one missing from the master data too) ends
// the request with a logged refusal and leaves the requester out of the stun.
TEST_F(ActionSpawnTest, AnUnknownMobEndsTheRequestWithoutAStun) {
    const int mobs = HostMobs();
    AskForMob(2.0f, "00000000-0000-0000-0000-0000000000aa");
    RunFrames(60);
    EXPECT_EQ(StateOf(killer), Battle::CharacterStateType::Default);
    EXPECT_EQ(HostMobs(), mobs);
    EXPECT_FALSE(problems.empty());
}

// An effect volume lives its record's lifetime from when every peer has it (slow peers here).
TEST_F(ActionSpawnTest, AnEffectVolumeLivesItsLifetimeFromWhenEveryPeerHasIt) {
    transportNetwork->SetConditions({0.4, 0, 0, 0});
    {
        MasterData::EffectVolumeMasterDataRepository repository;
        auto record = Await(repository.Get(ActionSmokeScreenId), 600);
        std::shared_ptr<Battle::InGameSkill> skill;
        GrantSpawnSkill<Battle::SpawnEffectVolumeSkillEffect>(
            killer->CharacterBehaviour(),
            [&](Battle::SpawnEffectVolumeSkillEffect& effect) {
                effect.effectVolumeMasterData = record;
                effect.spawnOnLookAt = true;
                effect.maxDistance = 1000.0f;
            },
            &skill);
        ActivateSpawnSkill(skill);
    }
    const double asked = Now();
    killer->onSpawnEffectVolume.OnNext(
        Battle::NetworkCharacter::SpawnEffectVolumeEvent{ActionSmokeScreenId, {-25, 0, 3}, Platform::Math::Quaternion::identity()});
    ASSERT_TRUE(RunUntil([&] { return !HostObjects<Battle::NetworkEffectVolume>().empty(); }, 120));
    Platform::Core::Ref<Battle::NetworkEffectVolume> volume(HostObjects<Battle::NetworkEffectVolume>()[0]);
    ASSERT_TRUE(RunUntil([&] { return Gone(volume); }, 1200));
    // Spawned, reported by the slow peers (0.8 s there and back), then 8 s.
    EXPECT_GE(Now() - asked, 8.8 - 0.05);
    EXPECT_LT(Now() - asked, 9.2);
}

// An item asked for by the stage world lies with the request's use counts and without the drop
// effect; a request raised by another peer's copy of a character is not this host's to serve.
TEST_F(ActionSpawnTest, AnItemRequestOfThisHostsContextLiesWithoutTheDropEffect) {
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    auto record = WeaponRecord();
    auto* clientCopy = CopyOn<Battle::NetworkCharacter>(peers[1], killer);
    ASSERT_NE(clientCopy, nullptr);
    const auto before = HostPickables();
    environment->SpawnItem(clientCopy->CharacterBehaviour(), record, {-25, 0, 3}, 2, 3);
    RunFrames(120);
    EXPECT_TRUE(NewPickables(before).empty());

    environment->SpawnItem(killer->CharacterBehaviour(), record, {-25, 0, 3}, 2, 3);
    ASSERT_TRUE(RunUntil([&] {
        auto added = NewPickables(before);
        return added.size() == 1 && added[0]->IsInitialized();
    }, 600));
    auto* item = NewPickables(before)[0]->Pickable();
    EXPECT_EQ(item->ItemMasterData()->Id(), ActionWeaponId);
    EXPECT_EQ(item->UseCount(), 2);
    EXPECT_EQ(item->MaxUseCount(), 3);
    EXPECT_FALSE(item->ShowedDropEffect());
}

// An obstacle asked for by the stage world lives the request's lifetime from when every peer has
// it; one taken away before then is left alone.
TEST_F(ActionSpawnTest, AnObstacleLivesItsLifetimeFromWhenEveryPeerHasIt) {
    auto templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    if (!templateFactory) {
        Battle::NetworkDynamicObstacle::RegisterTemplate();
        templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    }
    auto obstacleTemplate = templateFactory();
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    transportNetwork->SetConditions({0.4, 0, 0, 0});
    const double asked = Now();
    environment->SpawnDynamicObstacle(killer->CharacterBehaviour(), obstacleTemplate->GetComponent<Battle::NetworkDynamicObstacle>(),
                                      {-25, 0, 6}, Platform::Math::Quaternion::identity(), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return !HostObjects<Battle::NetworkDynamicObstacle>().empty(); }, 120));
    Platform::Core::Ref<Battle::NetworkDynamicObstacle> obstacle(HostObjects<Battle::NetworkDynamicObstacle>()[0]);
    ASSERT_TRUE(RunUntil([&] { return Gone(obstacle); }, 600));
    EXPECT_GE(Now() - asked, 2.8 - 0.05);
    EXPECT_LT(Now() - asked, 3.2);

    // Taken away early by something else: the lifetime's end finds nothing to take.
    environment->SpawnDynamicObstacle(killer->CharacterBehaviour(), obstacleTemplate->GetComponent<Battle::NetworkDynamicObstacle>(),
                                      {-25, 0, 9}, Platform::Math::Quaternion::identity(), 2.0f);
    ASSERT_TRUE(RunUntil([&] { return !HostObjects<Battle::NetworkDynamicObstacle>().empty(); }, 120));
    HostRunner()->Despawn(HostObjects<Battle::NetworkDynamicObstacle>()[0]->Object());
    RunFrames(240);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace Orvik::Testing
