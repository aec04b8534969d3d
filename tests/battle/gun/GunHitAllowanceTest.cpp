#include <gtest/gtest.h>

#include <vector>

#include "src/battle/skill/HandGunBullet.h"
#include "src/network/match/HitAllowance.h"
#include "tests/battle/gun/GunFixture.h"

namespace Orvik::Testing {
namespace {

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
};

TEST_F(GunHitAllowanceTest, EachAttackLetsEachReceiverBeHitOnceWithinItsWindow) {
    Network::HitAllowance allowance;
    allowance.graceSeconds = 0.0f;
    EXPECT_FALSE(allowance.TryCount(0.0f, first)) << "no attack seen: refused";
    allowance.Open(1.0f, 4.0f);
    struct Case {
        float at;
        const Battle::IDamageReceiver* receiver;
        bool allowed;
    };
    const Case cases[] = {
        {1.5f, first, true},
        {1.6f, first, false},  // the same receiver again for one shot
        {2.0f, second, true},  // another receiver of the same shot
        {6.0f, second, false},
    };
    for (const auto& c : cases) EXPECT_EQ(allowance.TryCount(c.at, c.receiver), c.allowed) << c.at;
    allowance.Open(10.0f, 4.0f);
    allowance.Open(10.5f, 4.0f);
    EXPECT_TRUE(allowance.TryCount(11.0f, first));
    EXPECT_TRUE(allowance.TryCount(11.0f, first)) << "two shots, two hits";
    EXPECT_FALSE(allowance.TryCount(11.0f, first));
    EXPECT_FALSE(allowance.TryCount(14.7f, second)) << "both windows closed";
}

TEST_F(GunHitAllowanceTest, AGunOpensAWindowOfItsBulletsLifeOnlyForShotsItFired) {
    auto* bullet = BulletTemplate<Battle::HandGunBullet>("Bullet");
    bullet->lifeTime = 2.0f;
    auto* shooter = Stand(Battle::InGameCharacterRole::Survivor, {0, 1, -1}, "Shooter");
    auto* gun = Gun({0, 1, 0}, bullet->gameObject());
    gun->SetOwner(shooter);
    auto windows = Record(gun->OnAttackWindow());
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);  // "Are you cheating?"
    gun->Trigger(Vector3::forward());                               // no item: nothing fired
    EXPECT_EQ(*windows, (std::vector<float>{2.0f}));
}

}  // namespace
}  // namespace Orvik::Testing
