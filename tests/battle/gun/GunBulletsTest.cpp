/*
 * Fires hand gun, shotgun and grenade bullets on a simulated stage and checks what they tell about
 * hits, damage and their own end. A test sets up a template, clones and fires it through Shoot,
 * then advances frames and reads two recorded streams: effects for what is shown, receivers for
 * who is damaged. The shotgun and grenade groups extend the same base with a ready template and
 * shooter. The hit search and the curve maths are called directly, without a flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Time.h"
#include "src/battle/skill/BulletRaycastHitHelper.h"
#include "src/battle/skill/GrenadeGunBullet.h"
#include "src/battle/skill/HandGunBullet.h"
#include "src/battle/skill/ShotGunBullet.h"
#include "tests/battle/gun/GunFixture.h"

namespace Orvik::Testing {
namespace {

using Role = Battle::InGameCharacterRole;
using Battle::HitEffectType;
using Battle::OnHitEffectType;

class GunBulletsTest : public GunFixture {
protected:
    // Fires a bullet of the template from `at` along +z and records what it tells.
    template <class Bullet>
    Bullet* Shoot(const Bullet* bulletTemplate, Battle::CharacterBehaviour* owner, const Vector3& at,
                  const Vector3& forward = Vector3::forward()) {
        // The clone starts from the template's settings at this moment, so a test must set speed,
        // size and life before calling Shoot.
        auto* copy = Platform::Core::Instantiate(bulletTemplate);
        copy->transform()->SetPositionAndRotation(at, Platform::Math::Quaternion::LookRotation(forward));
        // Recording starts before Fire, so a hit told during that call is not lost.
        effects = Record(copy->OnHitEffect());
        receivers = Record(copy->OnDamageReceive());
        copy->Fire(owner, forward);
        return copy;
    }

    // Both lists are null until the first Shoot and are replaced by each later one, so they hold
    // only what the latest bullet told.
    std::shared_ptr<std::vector<Battle::HitParameter>> effects;
    std::shared_ptr<std::vector<Battle::IDamageReceiver*>> receivers;
};

TEST_F(GunBulletsTest, AHandGunRayPassesItsShooterAndTheKillerAndHitsTheWallBehind) {
    auto* bulletTemplate = BulletTemplate<Battle::HandGunBullet>("HandGun");
    // At 3600 km/h the bullet covers 1000 m a second, so the killer and the wall both lie within 8
    // ms of flight.
    bulletTemplate->speed = 3600.0f;
    auto* shooter = Stand(Role::Survivor, {0, 1, 0}, "Shooter");
    Stand(Role::Killer, {0, 1, 4}, "Killer");
    StageBox("Wall", {0, 1, 8}, {4, 4, 1});
    Shoot(bulletTemplate, shooter, {0, 1, 0});
    RunFrames(10);
    ASSERT_EQ(effects->size(), 1u);
    EXPECT_EQ((*effects)[0].Receiver, nullptr);
    EXPECT_EQ((*effects)[0].EffectType, HitEffectType::HundGunBullet);
    // The wall is centred at z 8 and 1 m deep, so its near face is at 8 - 0.5 = 7.5, and its
    // normal points back at the shooter.
    EXPECT_NEAR((*effects)[0].Position.z, 7.5f, 1e-3) << "a world point without receiver";
    EXPECT_NEAR((*effects)[0].Normal.z, -1.0f, 1e-3);
    EXPECT_TRUE(receivers->empty()) << "a wall is no receiver";
}

TEST_F(GunBulletsTest, AHandGunBulletDiesAtItsLifeTimeWithoutAHit) {
    auto* bulletTemplate = BulletTemplate<Battle::HandGunBullet>("HandGun");
    bulletTemplate->lifeTime = 0.2f;
    auto* shooter = Stand(Role::Survivor, {0, 1, 0}, "Shooter");
    Platform::Core::Ref<Battle::HandGunBullet> bullet = Shoot(bulletTemplate, shooter, {0, 1, 0});
    // The Ref turns empty once the bullet is destroyed. The cap of 120 frames ends the wait for
    // one that stays alive, and the check below then fails.
    RunUntil([&] { return !bullet; }, 120);
    EXPECT_FALSE(bullet);
    EXPECT_TRUE(effects->empty());
}

TEST_F(GunBulletsTest, TheFirstHitSkipsWhatTheOwnerMayNotDamageAndKeepsQueryOrderOnTies) {
    auto* shooter = Stand(Role::Survivor, {0, 1, 0}, "Shooter");
    auto* ally = Stand(Role::Survivor, {0, 1, 3}, "Ally");
    auto* mob = Stand(Role::Mob, {0, 1, 6}, "Mob");
    auto* wall = StageBox("Wall", {3, 1, 0}, {1, 1, 1});
    auto collider = [](Battle::CharacterBehaviour* c) {
        return c->GetComponentInChildren<Platform::Physics::Collider>();
    };
    // The distances run 6, 3, 6, 0, so the search cannot rely on the list being sorted.
    std::vector<Platform::Physics::RaycastHit> hits(4);
    hits[0].collider = collider(mob);
    hits[0].distance = 6;
    hits[1].collider = collider(ally);
    hits[1].distance = 3;
    hits[2].collider = wall;
    hits[2].distance = 6;
    hits[3].collider = collider(shooter);
    hits[3].distance = 0;
    // The shooter at 0 and the ally at 3 are nearer but may not be damaged. That leaves the mob
    // and the wall, both at 6, and index 0 comes before index 2.
    EXPECT_EQ(Battle::BulletRaycastHitHelper::SearchFirstHit(hits, 4, shooter).collider, collider(mob))
        << "the mob was found first among the two at 6";
    EXPECT_EQ(Battle::BulletRaycastHitHelper::SearchFirstHit(hits, 2, shooter).collider, nullptr)
        << "only the first results are searched";
}

TEST_F(GunBulletsTest, ABulletHitSoundIsChosenBySurface) {
    struct Case {
        OnHitEffectType surface;
        const char* label;
    };
    const Case cases[] = {{OnHitEffectType::Animal, "Creatures"}, {OnHitEffectType::Iron, "Metal"},
                          {OnHitEffectType::Sand, "Dirt"},        {OnHitEffectType::Stone, "Rock"},
                          {OnHitEffectType::Water, "Water"}};
    for (const auto& c : cases)
        EXPECT_STREQ(Battle::BulletRaycastHitHelper::BulletHitSoundLabel(c.surface), c.label);
    EXPECT_THROW(Battle::BulletRaycastHitHelper::BulletHitSoundLabel(static_cast<OnHitEffectType>(9)),
                 std::out_of_range);
}

// A shotgun survivor at the origin; the sphere grows from 0.5 to 2 m over 4 m.
class GunShotGunTest : public GunBulletsTest {
protected:
    void SetUp() override {
        GunBulletsTest::SetUp();
        shotgun = BulletTemplate<Battle::ShotGunBullet>("ShotGun");
        shotgun->speed = 36.0f;  // 10 m/s
        shotgun->initSize = 0.5f;
        shotgun->maxSize = 2.0f;
        shotgun->maxSizeDistance = 4.0f;
        // One second at 10 m/s is a 10 m flight, so the sphere is at full size from 4 m on, well
        // before its life ends.
        shotgun->lifeTime = 1.0f;
        shooter = Stand(Role::Survivor, {0, 1, 0}, "Shooter");
    }
    Battle::ShotGunBullet* shotgun = nullptr;
    Battle::CharacterBehaviour* shooter = nullptr;
};

TEST_F(GunShotGunTest, ACharacterInTheSphereOverManyStepsIsDamagedOnceAndAlliesNever) {
    auto* near = Stand(Role::Mob, {0.8f, 1, 1.5f}, "Near");
    // The hit box spans x -1.7 to -0.7, so its near side is 0.7 m off the flight line: outside the
    // starting radius of 0.5 and reached only because the sphere has grown.
    auto* far = Stand(Role::Mob, {-1.2f, 1, 5}, "Far");
    Stand(Role::Survivor, {0, 1, 2.5f}, "Ally");
    Platform::Core::Ref<Battle::ShotGunBullet> bullet = Shoot(shotgun, shooter, {0, 1, 0});
    RunUntil([&] { return !bullet; }, 200);
    // Near spans z 1 to 2 and Far 4.5 to 5.5, so the sphere overlaps each for several steps. One
    // entry each shows that a receiver is not damaged again, and the order is that of being
    // reached.
    ASSERT_EQ(*receivers, (std::vector<Battle::IDamageReceiver*>{near, far}));
    ASSERT_EQ(effects->size(), 2u);
    for (const auto& effect : *effects) {
        EXPECT_EQ(effect.EffectType, HitEffectType::ShotGunBullet);
        EXPECT_EQ(effect.OnHitEffectType, OnHitEffectType::Animal);
    }
}

TEST_F(GunShotGunTest, AWallStopsTheShotWithAHitButNoDamage) {
    StageBox("Wall", {0, 1, 3}, {4, 4, 0.2f});
    Platform::Core::Ref<Battle::ShotGunBullet> bullet = Shoot(shotgun, shooter, {0, 1, 0});
    RunUntil([&] { return !bullet; }, 200);
    EXPECT_FALSE(bullet);
    ASSERT_EQ(effects->size(), 1u);
    EXPECT_EQ((*effects)[0].Receiver, nullptr);
    EXPECT_TRUE(receivers->empty());
}

TEST_F(GunShotGunTest, ANoSizeOrStillShotEndsItsSweep) {
    struct Case {
        const char* what;
        float speed, size;
    };
    for (const auto c : {Case{"zero radius", 36.0f, 0.0f}, Case{"no displacement", 0.0f, 1.0f},
                         Case{"neither", 0.0f, 0.0f}}) {
        shotgun->speed = c.speed;
        // Equal start and maximum sizes keep the radius constant, so CurrentRadius can be compared
        // with one number.
        shotgun->initSize = shotgun->maxSize = c.size;
        auto* bullet = Shoot(shotgun, shooter, {0, 1, 0});
        bullet->Step();  // returns: the sweep does not stall
        EXPECT_FLOAT_EQ(bullet->CurrentRadius(), c.size) << c.what;
        Platform::Core::Object::Destroy(bullet->gameObject());
    }
}

// A grenade shell: 36 km/h, aims up to 20 m, explodes over 3 m.
class GunGrenadeTest : public GunBulletsTest {
protected:
    void SetUp() override {
        GunBulletsTest::SetUp();
        grenade = BulletTemplate<Battle::GrenadeGunBullet>("Grenade");
        grenade->speed = 36.0f;
        grenade->targetableRange = 20.0f;
        grenade->lifeTime = 10.0f;
        grenade->explosionRange = 3.0f;
        grenade->curveScale = 2.0f;
        shooter = Stand(Role::Survivor, {0, 1, 0}, "Shooter");
    }
    Battle::GrenadeGunBullet* grenade = nullptr;
    Battle::CharacterBehaviour* shooter = nullptr;
};

TEST_F(GunGrenadeTest, RotatingRaisesAVectorTowardUpInItsVerticalPlane) {
    struct Case {
        Vector3 v;
        float angle;
        Vector3 expected;
    };
    const float h = 0.70710678f;
    const Case cases[] = {
        {{1, 0, 0}, 90, {0, 1, 0}},
        {{0, 0, 2}, 90, {0, 2, 0}},
        {{0, 0, 1}, 45, {0, h, h}},
        {{-1, 0, 0}, 45, {-h, h, 0}},
        {{0, 0, 1}, -45, {0, -h, h}},
    };
    for (const auto& c : cases) {
        const auto r = Battle::GrenadeGunBullet::RotateVector3(c.v, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.v.x << "," << c.v.z << " by " << c.angle;
        EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.v.x << "," << c.v.z << " by " << c.angle;
        EXPECT_NEAR(r.z, c.expected.z, 1e-4) << c.v.x << "," << c.v.z << " by " << c.angle;
    }
    // Halfway along the curve the three points weigh 0.25, 0.5 and 0.25, giving y = 0.5 * 2 = 1
    // and z = 0.5 * 2 + 0.25 * 4 = 2.
    const auto mid = Battle::GrenadeGunBullet::CalculateBeizerCurve({0, 0, 0}, {0, 2, 2}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(mid.y, 1.0f, 1e-5);
    EXPECT_NEAR(mid.z, 2.0f, 1e-5);
    // Without the clamp, t = 3 would give z = 12; held at 1 it gives the end point's 4.
    const auto past = Battle::GrenadeGunBullet::CalculateBeizerCurve({0, 0, 0}, {0, 2, 2}, {0, 0, 4}, 3.0f);
    EXPECT_NEAR(past.z, 4.0f, 1e-5) << "t is clamped";
}

TEST_F(GunGrenadeTest, AnArcEndingWithoutContactContinuesTurnedDown) {
    auto* shell = Shoot(grenade, shooter, {0, 1, 0});
    // Nothing in range: the target is the range's end; the bow is a tenth of the chord times 2.
    EXPECT_NEAR(shell->P2().z, 20.0f, 1e-4);
    EXPECT_NEAR(shell->P1().y, 1.0f + 4.0f, 1e-4);
    const auto chord = shell->P2() - shell->P0();
    const float angle = Vector3::Angle(chord, shell->P1() - shell->P0());
    // P0 stays at the launch point during the first arc and moves to that arc's end when the next
    // begins, so passing 19 marks the switch.
    RunUntil([&] { return shell->P0().z > 19.0f; }, 400);
    const auto next = shell->P2() - shell->P0();
    EXPECT_NEAR(next.magnitude(), chord.magnitude(), 1e-3) << "the chord keeps its length";
    EXPECT_NEAR(Vector3::Angle(chord, next), 2 * angle, 1e-2) << "turned by twice the launch angle";
    // Angle is unsigned, so the turn checked above could also be a rise; the sign of y settles the
    // direction.
    EXPECT_LT(next.y, 0.0f) << "downward";
}

TEST_F(GunGrenadeTest, AShellExplodesOnContactAndDamagesEachReceiverInRangeOnce) {
    StageBox("Ground", {0, -0.5f, 5}, {20, 1, 20});
    auto* mob = Stand(Role::Mob, {0, 1, 10}, "Mob");
    // A second collider under the same mob: both are in the blast, yet the mob must be told once,
    // so duplicates are judged by receiver and not by collider.
    auto* second = StageBox("MobArm", {0.6f, 1, 10}, {0.3f, 0.3f, 0.3f}, Platform::Core::LayerMask::CharacterHit);
    second->transform()->SetParent(mob->transform());
    auto* breakable = Breakable({1.5f, 0.5f, 10});
    Stand(Role::Survivor, {-1, 1, 10}, "Ally");
    // The aim drops 0.1 m for each metre ahead, so from height 1 it meets the mob's box at z 9.5,
    // about 5 cm above the ground.
    Platform::Core::Ref<Battle::GrenadeGunBullet> shell = Shoot(grenade, shooter, {0, 1, 0}, Vector3(0, -0.1f, 1).normalized());
    RunUntil([&] { return !shell; }, 600);
    EXPECT_FALSE(shell);
    // One effect stands for the whole blast and names no receiver. Those damaged come through the
    // other stream, without the ally, though it stands within the 3 m.
    ASSERT_EQ(effects->size(), 1u);
    EXPECT_EQ((*effects)[0].EffectType, HitEffectType::GrenadeExplosion);
    EXPECT_EQ((*effects)[0].Receiver, nullptr);
    EXPECT_EQ(*receivers, (std::vector<Battle::IDamageReceiver*>{mob, breakable})) << "characters first, then breakables";
}

}  // namespace
}  // namespace Orvik::Testing
