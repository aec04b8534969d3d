/*
 * Checks which hits an allowance admits and how large a window a gun opens for a shot. A window
 * has a start, a duration, a centre and a reach, and it counts a receiver once, while open and
 * within the reach plus margin. The later tests check where those numbers come from: a bullet's
 * speed, life and size, and the gun's distance from its holder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/battle/skill/GrenadeGunBullet.h"
#include "src/battle/skill/HandGunBullet.h"
#include "src/battle/skill/ShotGunBullet.h"
#include "src/network/match/HitAllowance.h"
#include "tests/battle/gun/GunFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Physics::Bounds;

// Two receivers; only their addresses matter.
class GunHitAllowanceTest : public GunFixture {
protected:
    GunTestBreakable* first = nullptr;
    GunTestBreakable* second = nullptr;
    void SetUp() override {
        GunFixture::SetUp();
        first = Breakable({10, 0, 0});
        second = Breakable({-10, 0, 0});
    }
    // A unit box around a point.
    static Bounds At(const Vector3& point) { return Bounds(point, {1, 1, 1}); }
};

TEST_F(GunHitAllowanceTest, EachAttackLetsEachReceiverWithinItsReachBeHitOnceWithinItsWindow) {
    Network::HitAllowance allowance;
    allowance.graceSeconds = 0.0f;
    allowance.latencyMargin = 1.0f;
    EXPECT_FALSE(allowance.TryCount(0.0f, first, At({1, 0, 0}))) << "no attack seen: refused";
    // Open from 1 to 5 s, reaching 5 + 1 = 6 m. A unit box at x 6.6 has its near side at 6.1 and
    // is refused; one at 6.4 has it at 5.9 and passes.
    allowance.Open(1.0f, 4.0f, {0, 0, 0}, 5.0f);
    struct Case {
        const char* name;
        float at;
        const Battle::IDamageReceiver* receiver;
        Vector3 where;
        bool allowed;
    };
    // The reach is 5 with a margin of 1; boxes are measured at their nearest side.
    const Case cases[] = {
        {"beyond the reach and margin", 1.2f, first, {6.6f, 0, 0}, false},
        {"within the margin", 1.5f, first, {6.4f, 0, 0}, true},
        {"the same receiver again for one shot", 1.6f, first, {1, 0, 0}, false},
        {"another receiver of the same shot", 2.0f, second, {0, 0, -3}, true},
        {"after the window", 6.0f, second, {0, 0, 0}, false},
    };
    // The cases share one allowance and depend on their order: the refused first try uses nothing
    // up, and the accepted second one uses up that receiver's hit.
    for (const auto& c : cases) EXPECT_EQ(allowance.TryCount(c.at, c.receiver, At(c.where)), c.allowed) << c.name;
    allowance.Open(10.0f, 4.0f, {0, 0, 0}, 5.0f);
    // The windows overlap from 10.5 to 14 s but lie 40 m apart; at x 20 the box is 19.5 m from
    // either centre.
    allowance.Open(10.5f, 4.0f, {40, 0, 0}, 5.0f);
    EXPECT_TRUE(allowance.Reaches(11.0f, At({42, 0, 0})));
    EXPECT_FALSE(allowance.Reaches(11.0f, At({20, 0, 0}))) << "between the two shots' reaches";
    EXPECT_TRUE(allowance.TryCount(11.0f, first, At({2, 0, 0})));
    EXPECT_FALSE(allowance.TryCount(11.0f, first, At({2, 0, 0}))) << "the second shot was fired far away";
    // The second window has its own count, so a receiver used up in the first may be hit again
    // here.
    EXPECT_TRUE(allowance.TryCount(11.0f, first, At({41, 0, 0})));
    EXPECT_FALSE(allowance.TryCount(14.7f, second, At({0, 0, 0}))) << "both windows closed";
}

// Each bullet reaches what it flies in its life (speeds in km/h), plus its widest sphere or blast.
TEST_F(GunHitAllowanceTest, ABulletsReachIsItsFlightOverItsLifePlusItsSphereOrBlast) {
    auto* hand = BulletTemplate<Battle::HandGunBullet>("Hand");
    hand->speed = 36.0f;  // 10 a second
    hand->lifeTime = 2.0f;
    auto* shot = BulletTemplate<Battle::ShotGunBullet>("Shot");
    shot->speed = 72.0f;
    shot->lifeTime = 0.5f;
    shot->initSize = 0.2f;
    shot->maxSize = 1.5f;
    auto* grenade = BulletTemplate<Battle::GrenadeGunBullet>("Grenade");
    grenade->speed = 18.0f;
    grenade->lifeTime = 3.0f;
    grenade->explosionRange = 4.0f;
    // 36 km/h is 10 m/s, over 2 s that is 20. The shotgun flies 20 * 0.5 = 10 plus 1.5, the
    // grenade 5 * 3 = 15 plus 4.
    EXPECT_NEAR(hand->Reach(), 20.0f, 1e-3f);
    EXPECT_NEAR(shot->Reach(), 11.5f, 1e-3f);
    EXPECT_NEAR(grenade->Reach(), 19.0f, 1e-3f);
}

TEST_F(GunHitAllowanceTest, AGunOpensAWindowOfItsBulletsLifeAndReachOnlyForShotsItFired) {
    auto* bullet = BulletTemplate<Battle::HandGunBullet>("Bullet");
    bullet->lifeTime = 2.0f;
    bullet->speed = 36.0f;
    auto* shooter = Stand(Battle::InGameCharacterRole::Survivor, {0, 1, -1}, "Shooter");
    auto* gun = Gun({0, 1, 0}, bullet->gameObject());
    gun->SetOwner(shooter);
    std::vector<Battle::AttackWindow> windows;
    auto subscription = gun->OnAttackWindow().Subscribe([&](const Battle::AttackWindow& w) { windows.push_back(w); });
    // Wherever a replayed shot says it was fired from, the reach is measured from the holder.
    gun->ReplicateTrigger({0, 1, 500}, Vector3::forward(), true, 0);
    // No time has passed since the first replay, so the gun's 0.5 s interval drops this one and it
    // opens no window.
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);  // "Are you cheating?"
    gun->Trigger(Vector3::forward());                               // no item: nothing fired
    // The callback writes to a local vector, so it is detached before that vector goes.
    subscription->Dispose();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FLOAT_EQ(windows[0].seconds, 2.0f);
    EXPECT_NEAR(windows[0].reach, 1.0f + 20.0f, 1e-3f) << "the muzzle's stand-off and the flight";
}

}  // namespace
}  // namespace Orvik::Testing
