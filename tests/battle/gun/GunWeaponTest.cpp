/*
 * Pulls a gun's trigger, locally and by replay, and checks what its streams tell: the trigger, the
 * hit, the attack with its damage, and the withdrawn request. SetUp records all four before any
 * shot, with the shooter 1 m behind the gun and the targets placed ahead on its line. A local
 * trigger is told in any case but fires only with an attached item that has bullets. Replayed
 * shots fire here without an item, are held to the interval and are not told again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/HandGunBullet.h"
#include "tests/battle/gun/GunFixture.h"

namespace Orvik::Testing {
namespace {

using Role = Battle::InGameCharacterRole;

// A survivor's hand gun at the origin aiming along +z, with a mob 5 m ahead.
class GunWeaponTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        bullet = BulletTemplate<Battle::HandGunBullet>("Bullet");
        bullet->speed = 3600.0f;  // 1000 m/s
        shooter = Stand(Role::Survivor, {0, 1, -1}, "Shooter");
        gun = Gun({0, 1, 0}, bullet->gameObject());
        triggers = Record(gun->OnTrigger());
        hits = Record(gun->OnHit());
        attacks = Record(gun->OnAttack());
        requests = Record(gun->OnTriggerRequest());
        RunFrames(1);
    }

    Battle::HandGunBullet* bullet = nullptr;
    Battle::CharacterBehaviour* shooter = nullptr;
    Battle::GunWeapon* gun = nullptr;
    std::shared_ptr<std::vector<Battle::WeaponTriggerParameter>> triggers;
    std::shared_ptr<std::vector<Battle::HitParameter>> hits;
    std::shared_ptr<std::vector<Battle::AttackParameter>> attacks;
    std::shared_ptr<std::vector<bool>> requests;
};

// The single bullet leaves on the first trigger and brings the count to 0; the second trigger
// finds none, so it adds no hit or attack.
TEST_F(GunWeaponTest, TheLastBulletFiresOnceAndLaterTriggersOnlyShow) {
    Stand(Role::Mob, {0, 1, 5}, "Mob");
    gun->SetOwner(shooter);
    auto item = Arm(gun, 1, 10);
    gun->Trigger(Vector3::forward());
    Fly();
    gun->Trigger(Vector3::forward());
    Fly();
    ASSERT_EQ(triggers->size(), 2u) << "each trigger is told";
    EXPECT_TRUE((*triggers)[1].OverrideMotion);
    EXPECT_EQ((*triggers)[1].AnimationType, Battle::WeaponAnimationType::Shot);
    EXPECT_NEAR((*triggers)[0].Forward.z, 1.0f, 1e-4) << "without an animation controller: the negated right axis";
    EXPECT_EQ(item->BulletCount(), 0);
    EXPECT_EQ(hits->size(), 1u) << "only the first trigger had a bullet";
    EXPECT_EQ(attacks->size(), 1u);
    EXPECT_FALSE(gun->IsAvailableTrigger());
}

// The owner's body aims the shots through its animation controller's target; when that controller
// goes (its body replaced), the gun must not reach it, and aims with the body that replaced it.
TEST_F(GunWeaponTest, ShotsAimAtTheOwnerBodysTargetAndOutliveItsController) {
    auto body = [&](const char* name, Vector3 aimAt) {
        auto* object = Platform::Core::GameObject::Create(name, shooter->transform());
        // The body is never activated, and the controller and target under it are inactive with
        // it; the aim must be found all the same.
        object->SetActive(false);
        object->AddComponent<Battle::SurvivorCharacterBody>();
        auto* controller = Platform::Core::GameObject::Create(std::string(name) + "Controller", object->transform())
                               ->AddComponent<Battle::SurvivorAnimationController>();
        auto* target = Platform::Core::GameObject::Create(std::string(name) + "AimTarget", object->transform());
        target->transform()->SetPosition(aimAt);
        controller->aimIKTarget = target->transform();
        return object;
    };
    auto* first = body("FirstBody", {5, 1, 0});
    // The owner is set once. The second body comes later without another SetOwner, so the gun has
    // to find the current body when triggered.
    gun->SetOwner(shooter);
    gun->Trigger(Vector3::forward());
    Platform::Core::Object::Destroy(first);
    // Destroy takes effect with the frame, so the next trigger runs after the controller is really
    // gone.
    RunFrames(1);
    gun->Trigger(Vector3::forward());
    body("SecondBody", {-5, 1, 0});
    gun->Trigger(Vector3::forward());
    ASSERT_EQ(triggers->size(), 3u);
    EXPECT_NEAR((*triggers)[0].Forward.x, 1.0f, 1e-4) << "at the first body's target";
    EXPECT_NEAR((*triggers)[1].Forward.z, 1.0f, 1e-4) << "no body: the negated right axis";
    EXPECT_NEAR((*triggers)[2].Forward.x, -1.0f, 1e-4) << "at the new body's target";
}

TEST_F(GunWeaponTest, AGunWithoutItemShowsItsTriggerButNeverFires) {
    Stand(Role::Mob, {0, 1, 5}, "Mob");
    gun->Trigger(Vector3::forward());
    Fly();
    EXPECT_EQ(triggers->size(), 1u);
    EXPECT_TRUE(hits->empty());
}

TEST_F(GunWeaponTest, DamageFollowsTheAttenuationCurveOverTheFlownDistance) {
    struct Case {
        const char* what;
        Platform::Animation::AnimationCurve curve;
        int damage;
    };
    const Case cases[] = {
        {"no keys: unchanged", {}, 100},
        {"0.55 at the distance", Platform::Animation::AnimationCurve::Constant(0, 10, 0.55f), 55},
        {"truncated toward zero", Platform::Animation::AnimationCurve::Constant(0, 10, 0.999f), 99},
    };
    for (const auto& c : cases) {
        gun->damageAttenuation.attenuationCurve = c.curve;
        gun->damageAttenuation.period = 10.0f;
        // 100 * 0.55 is 55, and 100 * 0.999 is 99.9, cut to 99. Both curves are constant, so the
        // distance of 4.5 does not matter.
        EXPECT_EQ(gun->CalculateActualDamage(100, 4.5f), c.damage) << c.what;
    }

    auto* mob = Stand(Role::Mob, {0, 1, 5}, "Mob");
    gun->SetOwner(shooter);
    Arm(gun, 3, 100);
    // The factor falls evenly from 1 to 0 over the 10 m period: full damage at the muzzle, 50 at
    // the mob's centre 5 m away. The bounds below come from this.
    gun->damageAttenuation.attenuationCurve = Platform::Animation::AnimationCurve::Linear(0, 1, 1, 0);
    gun->damageAttenuation.period = 10.0f;
    gun->Trigger(Vector3::forward());
    Fly();
    ASSERT_EQ(attacks->size(), 1u);
    ASSERT_EQ((*attacks)[0].Targets.size(), 1u);
    EXPECT_EQ((*attacks)[0].Targets[0], static_cast<Battle::IDamageReceiver*>(mob));
    // The bullet reports from where it stands before its last step; that is short of the box.
    EXPECT_GT((*attacks)[0].Damage, 50);
    EXPECT_LE((*attacks)[0].Damage, 100);
}

TEST_F(GunWeaponTest, ABreakableTakesOnlyTheBreakableDamageAndNoneWhenItIsBelowOne) {
    struct Case {
        int damageToBreakable;
        std::size_t attacks;
    };
    for (const auto c : {Case{0, 0}, Case{7, 1}}) {
        // The recorders come from SetUp and span both passes, so they are emptied for each.
        hits->clear();
        attacks->clear();
        auto* breakable = Breakable({0, 1, 4});
        gun->SetOwner(shooter);
        // Each pass gets a new item with one bullet. Its ordinary damage of 100 must not reach a
        // breakable: the attack reports 7, or does not come at all when the value is 0.
        Arm(gun, 1, 100, c.damageToBreakable);
        gun->Trigger(Vector3::forward());
        Fly();
        ASSERT_EQ(hits->size(), 1u) << "the hit shows either way";
        EXPECT_EQ((*hits)[0].Receiver, static_cast<Battle::IDamageReceiver*>(breakable));
        // The box is centred at z 4 and 1 m deep, so its near face at 3.5 is -0.5 from its centre.
        EXPECT_NEAR((*hits)[0].Position.z, -0.5f, 1e-3) << "in the breakable's frame";
        ASSERT_EQ(attacks->size(), c.attacks);
        if (c.attacks) EXPECT_EQ((*attacks)[0].Damage, 7);
        Platform::Core::Object::Destroy(breakable->gameObject());
        // The next pass needs this breakable out of the line of fire and the gun's 0.5 s interval
        // over.
        RunFrames(40);
    }
}

TEST_F(GunWeaponTest, AReplayedShotWithinTheIntervalIsDroppedAsCheating) {
    Stand(Role::Mob, {0, 1, 5}, "Mob");
    gun->SetOwner(shooter);
    Platform::Core::LogCapture log;
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);
    // Waits until less than half of the 0.5 s interval is left, so the second replay still comes
    // too early. The third waits for the cooldown to end and passes, which makes two hits.
    RunUntil([&] { return Platform::Core::Time::time() > 0.0f && gun->CoolTime() < 0.25f; });
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "Are you cheating?"));
    RunUntil([&] { return !gun->IsCooldown(); });
    gun->ReplicateTrigger({0, 1, 0}, Vector3::forward(), true, 0);
    Fly();
    EXPECT_EQ(hits->size(), 2u);
    EXPECT_TRUE(triggers->empty()) << "a replayed shot is not told again";
}

TEST_F(GunWeaponTest, ATriggerRequestIsWithdrawnWhenNoNewOneComesWithinTheForceStop) {
    Arm(gun, 5, 10);
    const float start = Platform::Core::Time::time();
    gun->Trigger(Vector3::forward());
    RunUntil([&] { return !requests->empty(); });
    // The one value told is false, the withdrawal; the trigger itself puts nothing on this stream.
    ASSERT_EQ(*requests, (std::vector<bool>{false}));
    const float waited = Platform::Core::Time::time() - start;
    EXPECT_GE(waited, 0.3f - 1e-4f);
    // Time moves in steps, so the withdrawal may come up to two fixed steps and a small allowance
    // late.
    EXPECT_LT(waited, 0.3f + 2 * Platform::Core::Time::fixedDeltaTime() + 0.05f);
}

}  // namespace
}  // namespace Orvik::Testing
