/*
 * Checks that the host spawns mobs, effect volumes and obstacles only where a skill of the
 * requesting character allows it, and with that skill's own values. Each test grants a character a
 * skill carrying one spawn effect, stamps an activation on it, raises a spawn request and counts
 * what appears on the host. The order matters: a request raised before an activation is expected
 * to place nothing. Most requests are raised straight on the killer's event streams; the last test
 * goes through a client's copy of a survivor instead. Host and clients share one engine, so the
 * counting helpers filter by the host's runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/skill/SpawnDynamicObstacleSkillEffect.h"
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"
#include "src/battle/skill/SpawnMobSkillEffect.h"
#include "src/battle/world/NetworkDynamicObstacle.h"
#include "src/battle/world/NetworkEffectVolume.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "tests/match/ActionStage.h"
#include "tests/match/SkillSpawnGrants.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// The host checks a character's spawn requests against the spawn effects of its own skills.
class SkillSpawnChecksTest : public ActionStage {
protected:
    // Counts the living mobs of the host alone. The engine lists the objects of every peer, so
    // without the runner comparison one mob would be counted again for each client's copy.
    int HostMobs() const {
        int count = 0;
        for (auto* go : engine->AllGameObjects()) {
            auto* character = go->GetComponent<Battle::NetworkCharacter>();
            auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
            // An object whose destruction has been requested no longer counts, even while the
            // engine still lists it.
            if (behaviour && behaviour->IsMob() && !go->IsDestroyRequested() && character->Runner() == HostRunner()) ++count;
        }
        return count;
    }
    // The same count for any networked component type. An item without a network object is
    // skipped, which also keeps the runner lookup from going through a null pointer.
    template <class T>
    int HostCount() const {
        int count = 0;
        for (auto* go : engine->AllGameObjects()) {
            auto* item = go->GetComponent<T>();
            if (item && !go->IsDestroyRequested() && item->Object() && item->Object()->Runner() == HostRunner()) ++count;
        }
        return count;
    }
    // Read afresh at each call, so offsets are measured from where the killer stands when the
    // request is raised.
    Vector3 KillerAt() const { return killer->CharacterBehaviour()->transform()->position(); }
    // Gives the killer a mob skill with the wanderer's master data and leaves it in `granted`. A
    // failed assertion here ends only this helper, not the calling test; `granted` then stays as
    // it was, and ActivateSpawnSkill does nothing for a null skill.
    void GrantMob(float maxDistance, float spawnEffectDuration) {
        MasterData::MobMasterDataRepository repository;
        auto mob = Await(repository.Get(ActionWandererId), 600);
        ASSERT_NE(mob, nullptr);
        ASSERT_NE(GrantSpawnSkill<Battle::SpawnMobSkillEffect>(killer->CharacterBehaviour(),
                                                               [&](Battle::SpawnMobSkillEffect& effect) {
                                                                   effect.mobMasterData = mob;
                                                                   effect.maxDistance = maxDistance;
                                                                   effect.spawnEffectDuration = spawnEffectDuration;
                                                               },
                                                               &granted),
                  nullptr);
    }
    // The volume counterpart of GrantMob. It replaces `granted`, so later activations go to this
    // skill.
    void GrantVolume(Vector3 offset) {
        MasterData::EffectVolumeMasterDataRepository repository;
        auto volume = Await(repository.Get(ActionSmokeScreenId), 600);
        ASSERT_NE(volume, nullptr);
        ASSERT_NE(GrantSpawnSkill<Battle::SpawnEffectVolumeSkillEffect>(
                      killer->CharacterBehaviour(),
                      [&](Battle::SpawnEffectVolumeSkillEffect& effect) {
                          effect.effectVolumeMasterData = volume;
                          effect.offset = offset;
                      },
                      &granted),
                  nullptr);
    }
    // The last skill granted, activated on the host before each request it serves.
    std::shared_ptr<Battle::InGameSkill> granted;
};

// Each case gets its own activation, so a refusal can only come from the id or the point, not from
// a missing activation.
TEST_F(SkillSpawnChecksTest, AMobIsSpawnedOnlyForAnIdAndAPointTheRequestersSkillAllows) {
    GrantMob(5.0f, 0.5f);
    struct Case {
        const char* name;
        const char* id;
        Vector3 offset;
        bool spawned;
    };
    // The reach is 5 plus one unit, so 6.2 is refused. The last offset is 5.8 along the ground but
    // about 6.14 in a straight line with its height of 2, so it passes only if height is left out
    // of the distance.
    const Case cases[] = {
        {"an id no skill names", "00000000-0000-0000-0000-0000000000bb", {1, 0, 0}, false},
        {"beyond the reach and its unit", ActionWandererId, {6.2f, 0, 0}, false},
        {"within the reach and its unit, higher up", ActionWandererId, {0, 2, 5.8f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int mobs = HostMobs();
        // Cleared per case, so that the report expected below for a refusal cannot be one left by
        // an earlier case.
        problems.clear();
        ActivateSpawnSkill(granted);
        killer->onSpawnMob.OnNext(Battle::NetworkCharacter::SpawnMobEvent{c.id, KillerAt() + c.offset, 9.0f});
        // A refused case runs to the full limit, since only then is it known that no mob came.
        EXPECT_EQ(RunUntil([&] { return HostMobs() == mobs + 1; }, 600), c.spawned);
        if (!c.spawned) {
            EXPECT_FALSE(problems.empty());
        }
        // An accepted request stuns the killer; the next case has to start from Default.
        ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Default; }, 600));
    }
}

// The stun lasts the skill's spawn effect duration, not the time the client sent.
TEST_F(SkillSpawnChecksTest, TheStunTimeIsTheSkillsNotTheClients) {
    // The skill says 0.5 seconds and the request below says 9, so the measured stun shows which
    // one was used.
    GrantMob(5.0f, 0.5f);
    ActivateSpawnSkill(granted);
    killer->onSpawnMob.OnNext(Battle::NetworkCharacter::SpawnMobEvent{ActionWandererId, KillerAt(), 9.0f});
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Stun; }, 60));
    // The clock starts when the stun is first seen, not when the request is raised, so the time
    // spent on the spawn itself stays out of the measurement.
    const double stunned = Now();
    ASSERT_TRUE(RunUntil([&] { return StateOf(killer) != Battle::CharacterStateType::Stun; }, 600));
    EXPECT_NEAR(Now() - stunned, 0.5, 0.05);
}

// The skill's cool time and uses are the host's: its trigger activates it there, and each
// activation places one mob, however often the client asks.
TEST_F(SkillSpawnChecksTest, EachActivationOfTheSkillOnTheHostPlacesOneMob) {
    GrantMob(5.0f, 0.1f);
    // Raises one request and answers whether the host gained a mob. The count is taken first
    // because mobs from earlier calls may still be alive.
    auto ask = [&] {
        const int mobs = HostMobs();
        killer->onSpawnMob.OnNext(Battle::NetworkCharacter::SpawnMobEvent{ActionWandererId, KillerAt(), 0.1f});
        const bool spawned = RunUntil([&] { return HostMobs() > mobs; }, 240);
        // Waits out the stun of a successful spawn so that it cannot affect the next call. The
        // result is not checked, and the wait ends at once if the killer is already in Default.
        RunUntil([&] { return StateOf(killer) == Battle::CharacterStateType::Default; }, 600);
        return spawned;
    };
    // Has to come before any ActivateSpawnSkill call, as it covers a skill that was granted but
    // never activated.
    EXPECT_FALSE(ask()) << "never activated";
    ActivateSpawnSkill(granted);
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask()) << "a second request for the same activation";
    RunFrames(2);
    // The skill is stamped with the current time, which has moved on since the first activation,
    // so the host can take this as a new one.
    ActivateSpawnSkill(granted);
    EXPECT_TRUE(ask());
}

// The refused cases come first, and every case is activated anew, so each result depends on the id
// and the point alone.
TEST_F(SkillSpawnChecksTest, AVolumeIsPlacedOnlyForAnIdAndAPointTheOwnersSkillAllows) {
    GrantVolume({0, 0, 3});
    struct Case {
        const char* name;
        const char* id;
        Vector3 offset;
        bool placed;
    };
    // The skill's offset is 3 units long and one more is allowed: 4.5 lies beyond 4 and is
    // refused, while exactly 3 is accepted.
    const Case cases[] = {
        {"a forged id", "00000000-0000-0000-0000-0000000000cc", {0, 0, 3}, false},
        {"beyond the offset and its unit", ActionSmokeScreenId, {0, 0, 4.5f}, false},
        {"at the offset", ActionSmokeScreenId, {0, 0, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int volumes = HostCount<Battle::NetworkEffectVolume>();
        ActivateSpawnSkill(granted);
        killer->onSpawnEffectVolume.OnNext(
            Battle::NetworkCharacter::SpawnEffectVolumeEvent{c.id, KillerAt() + c.offset, Quaternion::identity()});
        EXPECT_EQ(RunUntil([&] { return HostCount<Battle::NetworkEffectVolume>() > volumes; }, 240), c.placed);
    }
}

// A client names its skill's obstacle by the template's address; the host takes the template and
// the lifetime from its own copy of that skill and refuses any other address.
TEST_F(SkillSpawnChecksTest, AnObstacleIsRaisedOnlyForATemplateTheRequestersSkillNames) {
    // The template may not be registered yet when this test runs, so it is registered on demand
    // and looked up again.
    auto templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    if (!templateFactory) {
        Battle::NetworkDynamicObstacle::RegisterTemplate();
        templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    }
    // This local keeps the template object alive for the whole test; the component pointer given
    // to the effect does not own it.
    auto obstacleTemplate = templateFactory();
    std::shared_ptr<Battle::InGameSkill> skill;
    ASSERT_NE(GrantSpawnSkill<Battle::SpawnDynamicObstacleSkillEffect>(
                  killer->CharacterBehaviour(),
                  [&](Battle::SpawnDynamicObstacleSkillEffect& effect) {
                      effect.obstacleTemplate = obstacleTemplate->GetComponent<Battle::NetworkDynamicObstacle>();
                      effect.templateAddress = Battle::NetworkDynamicObstacle::TemplateAddress;
                      effect.lifetime = 1.0f;
                  },
                  &skill),
              nullptr);
    // One activation covers both requests below. The refused address must leave it unspent, or the
    // valid request after it would raise nothing.
    ActivateSpawnSkill(skill);

    killer->onSpawnDynamicObstacle.OnNext(
        Battle::NetworkCharacter::SpawnDynamicObstacleEvent{"Assets/Other.prefab", KillerAt(), Quaternion::identity()});
    EXPECT_FALSE(RunUntil([&] { return HostCount<Battle::NetworkDynamicObstacle>() > 0; }, 120));

    // Taken before the request, so the two-second bound covers the spawn as well as the skill's
    // lifetime of one second.
    const double asked = Now();
    killer->onSpawnDynamicObstacle.OnNext(Battle::NetworkCharacter::SpawnDynamicObstacleEvent{
        Battle::NetworkDynamicObstacle::TemplateAddress, KillerAt(), Quaternion::identity()});
    ASSERT_TRUE(RunUntil([&] { return HostCount<Battle::NetworkDynamicObstacle>() > 0; }, 120));
    ASSERT_TRUE(RunUntil([&] { return HostCount<Battle::NetworkDynamicObstacle>() == 0; }, 600));
    EXPECT_LT(Now() - asked, 2.0);
}

// The peer that steers a character sends its skill's obstacle to the host by the template's
// address; the host raises it from its own copy of the skill.
TEST_F(SkillSpawnChecksTest, AClientsObstacleReachesTheHostThroughItsCharacter) {
    auto* steered = gameServer->MainCharacters()[4];
    // The same character as the last client holds it. Control must be enabled on this copy,
    // because the request is meant to come from the peer that steers the character.
    auto* copy = CopyOn<Battle::NetworkCharacter>(peers.back(), steered);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->CharacterBehaviour()->ControlEnabled());
    auto templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    if (!templateFactory) {
        Battle::NetworkDynamicObstacle::RegisterTemplate();
        templateFactory = Platform::Assets::TemplateRegistry::Find(Battle::NetworkDynamicObstacle::TemplateAddress);
    }
    auto obstacleTemplate = templateFactory();
    auto* obstacle = obstacleTemplate->GetComponent<Battle::NetworkDynamicObstacle>();
    std::shared_ptr<Battle::InGameSkill> skill;
    // The skill is granted to the host's character only, not to the client's copy, so the lifetime
    // of 1 can only come from the host's side.
    ASSERT_NE(GrantSpawnSkill<Battle::SpawnDynamicObstacleSkillEffect>(
                  steered->CharacterBehaviour(),
                  [&](Battle::SpawnDynamicObstacleSkillEffect& effect) {
                      effect.obstacleTemplate = obstacle;
                      effect.templateAddress = Battle::NetworkDynamicObstacle::TemplateAddress;
                      effect.lifetime = 1.0f;
                  },
                  &skill),
              nullptr);
    ActivateSpawnSkill(skill);
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    const auto at = steered->CharacterBehaviour()->transform()->position();
    // Passing the client's copy rather than `steered` makes this the client's request. It asks for
    // a lifetime of 30 against the skill's 1, so the two are easy to tell apart.
    environment->SpawnDynamicObstacle(copy->CharacterBehaviour(), obstacle, at, Quaternion::identity(), 30.0f,
                                      copy->CharacterBehaviour(), Battle::NetworkDynamicObstacle::TemplateAddress);
    // Exactly one is expected: a single call must not raise a second obstacle on the host.
    ASSERT_TRUE(RunUntil([&] { return HostCount<Battle::NetworkDynamicObstacle>() == 1; }, 240));
    // The skill's lifetime, not the one the client asked for.
    EXPECT_TRUE(RunUntil([&] { return HostCount<Battle::NetworkDynamicObstacle>() == 0; }, 600));
}

}  // namespace
}  // namespace Orvik::Testing
