/*
 * Checks where placement effects ask for a volume, a mob and an obstacle to be spawned, and that
 * they stay silent when the owner is not controlled here. SetUp loads the master data, turns the
 * owner and records three request streams, two on the owner and one on the environment. Each test
 * sets the control flag before granting an effect, because the requests are read straight after
 * Privilege without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "src/battle/skill/SpawnDynamicObstacleSkillEffect.h"
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"
#include "src/battle/skill/SpawnMobSkillEffect.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "tests/battle/skillworld/SkillWorldFixture.h"

namespace Orvik::Testing {
namespace {

// Placement kinds driven on an owner that this peer controls or not.
class SkillWorldPlacementTest : public SkillWorldFixture {
protected:
    void SetUp() override {
        SkillWorldFixture::SetUp();
        // Both indexes must be written before the repositories below read them.
        Index("EffectVolumeMasterDataRepositoryIndex",
              {{"volume-1", Record("volume-1", {{"$type", "EffectVolumeMasterData"}, {"id", "volume-1"}})}});
        Index("MobMasterDataRepositoryIndex", {{"mob-1", Record("mob-1", {{"$type", "MobMasterData"}, {"id", "mob-1"}})}});
        MasterData::EffectVolumeMasterDataRepository volumes;
        volume = Await(volumes.Get("volume-1"));
        MasterData::MobMasterDataRepository mobs;
        mob = Await(mobs.Get("mob-1"));
        owner = Character("Owner", Role::Killer, {10, 0, 0});
        // A yaw of 90 degrees turns forward from +z to +x, so aimed points lie at x above 10; an
        // effect that ignored the rotation would miss them.
        owner->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));
        volumes_ = Listen(owner->OnRequestedSpawnEffectVolume());
        mobs_ = Listen(owner->OnRequestedSpawnMob());
        obstacles_ = Listen(environment->OnSpawnDynamicObstacle());
    }
    void PrivilegeAll() {
        auto* placeVolume = Effect<Battle::SpawnEffectVolumeSkillEffect>();
        placeVolume->effectVolumeMasterData = volume;
        placeVolume->offset = {0, 0, 2};
        placeVolume->spawnOnLookAt = true;
        placeVolume->maxDistance = 5.0f;
        placeVolume->Privilege(owner, nullptr);
        auto* placeMob = Effect<Battle::SpawnMobSkillEffect>();
        placeMob->mobMasterData = mob;
        placeMob->maxDistance = 4.0f;
        placeMob->Privilege(owner, nullptr);
        auto* placeObstacle = Effect<Battle::SpawnDynamicObstacleSkillEffect>();
        placeObstacle->lifetime = 3.0f;
        placeObstacle->templateAddress = "Assets/Obstacle.prefab";
        placeObstacle->Privilege(owner, owner);
    }

    std::shared_ptr<const MasterData::EffectVolumeMasterData> volume;
    std::shared_ptr<const MasterData::MobMasterData> mob;
    CharacterBehaviour* owner = nullptr;
    std::shared_ptr<std::vector<CharacterBehaviour::SpawnEffectVolumeRequest>> volumes_;
    std::shared_ptr<std::vector<CharacterBehaviour::SpawnMobRequest>> mobs_;
    std::shared_ptr<std::vector<Battle::GameEnvironment::SpawnDynamicObstacleRequest>> obstacles_;
};

TEST_F(SkillWorldPlacementTest, AnOwnerNoPeerControlsHereAsksForNothing) {
    // Without these checks missing master data could also explain an empty request list.
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(mob, nullptr);
    owner->SetControlEnabled(false);
    PrivilegeAll();
    EXPECT_TRUE(volumes_->empty());
    EXPECT_TRUE(mobs_->empty());
    EXPECT_TRUE(obstacles_->empty());
}

// Nothing to hit on this empty stage: the volume stands at the turned offset, the mob at the end
// of the aim, and the obstacle at the owner, with the owner named for the host.
TEST_F(SkillWorldPlacementTest, TheControllingPeerAsksOnceWhereTheOwnerAims) {
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(mob, nullptr);
    owner->SetControlEnabled(true);
    PrivilegeAll();
    ASSERT_EQ(volumes_->size(), 1u);
    EXPECT_EQ(std::get<0>(volumes_->front()), "volume-1");
    // The offset (0, 0, 2) becomes (2, 0, 0) after the turn, and added to the owner's (10, 0, 0)
    // gives x = 12.
    EXPECT_LT(Vector3::Distance(std::get<1>(volumes_->front()), {12, 0, 0}), 1e-3f);
    ASSERT_EQ(mobs_->size(), 1u);
    EXPECT_EQ(std::get<0>(mobs_->front()), "mob-1");
    // A maximum distance of 4 along the aim from x = 10, with nothing in the way, ends at 14.
    EXPECT_LT(Vector3::Distance(std::get<1>(mobs_->front()), {14, 0, 0}), 1e-3f);
    EXPECT_FLOAT_EQ(std::get<2>(mobs_->front()), 2.0f);
    ASSERT_EQ(obstacles_->size(), 1u);
    EXPECT_EQ(obstacles_->front().owner, owner);
    EXPECT_EQ(obstacles_->front().templateAddress, "Assets/Obstacle.prefab");
    EXPECT_FLOAT_EQ(obstacles_->front().lifetime, 3.0f);
}

// The mob's point falls onto the ground below the aim, unless that ground lies outside the play field.
TEST_F(SkillWorldPlacementTest, TheMobsPointIgnoresGroundOutsideThePlayField) {
    ASSERT_NE(mob, nullptr);
    struct Case {
        const char* name;
        const char* tag;
        float expectedY;
    };
    const Case cases[] = {{"play field", "Untagged", -2.0f}, {"outside the play field", "OutOfPlayField", 0.0f}};
    owner->SetControlEnabled(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is subscribed once for the whole test, so the earlier case's request has to
        // go before the size is checked.
        mobs_->clear();
        auto* ground = GameObject::Create("Ground");
        ground->SetTag(c.tag);
        // A box 1 high centred at y = -2.5 has its top at -2, the height expected when the ground
        // counts; otherwise the point stays at the aim's height of 0. Its x of 14 puts it under
        // the end of the 4-unit aim.
        ground->transform()->SetPosition({14, -2.5f, 0});
        ground->AddComponent<Platform::Physics::BoxCollider>()->SetSize({2, 1, 2});
        RunFrames(1);
        auto* placeMob = Effect<Battle::SpawnMobSkillEffect>();
        placeMob->mobMasterData = mob;
        placeMob->maxDistance = 4.0f;
        placeMob->Privilege(owner, nullptr);
        ASSERT_EQ(mobs_->size(), 1u);
        EXPECT_NEAR(std::get<1>(mobs_->front()).y, c.expectedY, 1e-3f);
        EXPECT_NEAR(std::get<1>(mobs_->front()).x, 14.0f, 1e-3f);
        // The ground is removed and a frame run so that it cannot serve the next case, where the
        // untagged box would still give -2.
        Platform::Core::Object::Destroy(ground);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Testing
