/*
 * Runs a melee weapon through its attack chain in engine time: buffered presses, requests and
 * releases, lunges, hit windows, timed effects, replays from another peer and the windows a host
 * uses to accept hits. A press starts a motion or waits in the buffer; the motion then moves the
 * holder, creates hit objects from templates and publishes events. The fixture subscribes to those
 * events and records them, so most tests trigger, run some seconds and compare the record. Waits
 * are chosen to fall between the times set on the motions, so changing an interval here usually
 * means changing the waits as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/MeleeWeaponHit.h"
#include "src/battle/world/BreakableBehaviour.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/match/HitAllowance.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::AttackMotion;
using Battle::MeleeWeapon;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// A receiver that is neither a breakable nor a character.
class MeleeTestPost : public Platform::Core::Behaviour, public Battle::IDamageReceiver {
public:
    // Declaring the copy constructor below removes the implicit default one, so it is asked for by
    // name. The copy takes over the Behaviour part and starts the receiver interface afresh.
    MeleeTestPost() = default;
    MeleeTestPost(const MeleeTestPost& other) : Behaviour(other) {}
    void TakeGhostDamage(std::int32_t) override {}
    std::int32_t TakeActualDamage(std::int32_t value) override { return value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return 10; }
    void Attacked(Battle::CharacterBehaviour*) override {}
    // Accepts damage from anyone, so when the weapon leaves this receiver alone, the weapon's own
    // rule has decided it.
    bool IsDamageReceivable(const Battle::CharacterBehaviour*) const override { return true; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }
};

// Samples the weapon's movement after the weapon's own fixed step.
class MeleeTestMovementProbe : public Platform::Core::Behaviour {
public:
    MeleeWeapon* weapon = nullptr;
    Vector3 total;
    // A higher order runs later in the same fixed step, so the amount read is the one the weapon
    // has just set and not that of the step before.
    int ExecutionOrder() const override { return 1000; }
    void FixedUpdate() override {
        // Adds up the steps, so the total after a lunge is the whole way it moved the holder.
        if (weapon) total = total + weapon->Movement().Amount;
    }
};

// Makes a motion with no lunge distance and no hit window times set; tests add the parts they are
// about. The interval is how long the motion holds back the next one, the chain period how long a
// later press still continues the chain.
AttackMotion MeleeTestMotion(float interval, float chainPeriod) {
    AttackMotion motion;
    motion.interval = interval;
    motion.chainPeriod = chainPeriod;
    motion.motionPeriod = 0.1f;
    motion.motionDist = 0.0f;
    return motion;
}

// A sword with an item standing at the origin facing +z; it records what it publishes.
class MeleeWeaponTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sword = GameObject::Create("Sword")->AddComponent<MeleeWeapon>();
        // Without an item the weapon makes no attack, so every test starts with one attached.
        sword->Attach(Battle::InGameItemFactory::CreateNewWeapon(std::make_shared<MasterData::WeaponMasterData>(), 1, 1));
        subscriptions.push_back(sword->OnTrigger().Subscribe(
            [this](const Battle::WeaponTriggerParameter& p) { chain.push_back(p.ChainIndex); }));
        subscriptions.push_back(sword->OnTriggerRequest().Subscribe([this](bool b) { requests.push_back(b); }));
        subscriptions.push_back(sword->OnHit().Subscribe([this](const Battle::HitParameter& h) { hits.push_back(h); }));
        subscriptions.push_back(sword->OnAttack().Subscribe([this](const Battle::AttackParameter&) { ++attacks; }));
    }
    void TearDown() override {
        // The callbacks write into this fixture's members, so they are cut off first. The
        // templates go next, while the engine is still up to destroy them.
        for (auto& s : subscriptions) s->Dispose();
        templates.clear();
        EngineFixture::TearDown();
    }
    void Chain(std::vector<AttackMotion> motions) { sword->motions = std::move(motions); }
    // Runs frames for about `seconds` of engine time.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // A hit window's template: a 2 m trigger box on a kinematic body.
    GameObject* HitTemplate(const std::string& name) {
        // The weapon is handed a raw pointer, so the shared pointer kept in `templates` is what
        // keeps the template alive until TearDown.
        auto object = GameObject::CreateTemplate(name);
        object->AddComponent<Platform::Physics::Rigidbody>()->SetIsKinematic(true);
        auto* box = object->AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        object->AddComponent<Battle::MeleeWeaponHit>();
        templates.push_back(object);
        return object.get();
    }
    // A 1 m box that takes damage: a breakable, or by `T` any other receiver.
    template <class T = Battle::BreakableBehaviour>
    T* Crate(const Vector3& at) {
        auto* object = GameObject::Create("Crate");
        object->transform()->SetPosition(at);
        object->AddComponent<Platform::Physics::BoxCollider>()->SetSize({1, 1, 1});
        return object->AddComponent<T>();
    }
    // One motion with a 2 m hit window 1 m ahead from its start to 0.3 s, lunging 0.4 s.
    void OneHitWindowChain(int motions) {
        // The motion distance stays 0, so the sword stands still and the hit box keeps its place
        // over the whole window. Each motion of the chain is the same.
        auto motion = MeleeTestMotion(0.5f, 1.0f);
        motion.motionPeriod = 0.4f;
        motion.offset = {0, 0, 1};
        motion.hitEndTime = 0.3f;
        Chain(std::vector<AttackMotion>(static_cast<std::size_t>(motions), motion));
        sword->hitTemplate = HitTemplate("MainHit");
    }

    MeleeWeapon* sword = nullptr;
    std::vector<int> chain;
    std::vector<bool> requests;
    std::vector<Battle::HitParameter> hits;
    int attacks = 0;
    // Owns the templates that the sword and its motions point to.
    std::vector<std::shared_ptr<GameObject>> templates;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(MeleeWeaponTest, PressesWalkTheChainThroughAOneDeepBuffer) {
    struct ChainCase {
        const char* name;
        float chainPeriod;
        // Seconds before each press.
        std::vector<float> waits;
        std::vector<int> expected;
    };
    // In the first row the presses come at 0, 0.05 and 0.1 s: motion 0 starts, the second press
    // waits until 0.3 s, and the third finds the buffer taken. In the second row the fourth press
    // comes at 1.05 s, when motion 2 has ended but its chain period has not, so it neither
    // continues nor restarts. In the third row each press comes after the 0.2 s period, so each is
    // a first motion again.
    const std::vector<ChainCase> cases{
        {"buffered second press, third ignored while one waits", 1.0f, {0.0f, 0.05f, 0.05f}, {0, 1}},
        {"a fourth press on a chain of three is ignored", 1.0f, {0.0f, 0.35f, 0.35f, 0.35f}, {0, 1, 2}},
        {"a short chain period starts over after the interval", 0.2f, {0.0f, 0.5f, 0.5f}, {0, 0, 0}},
        {"a long chain period continues after the interval", 1.0f, {0.0f, 0.5f}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chain({MeleeTestMotion(0.3f, c.chainPeriod), MeleeTestMotion(0.3f, c.chainPeriod), MeleeTestMotion(0.3f, c.chainPeriod)});
        chain.clear();
        for (float wait : c.waits) {
            RunSeconds(wait);
            sword->Trigger(Vector3::forward());
        }
        // Long enough for a press still waiting in the buffer to start its motion, so one that
        // should have been dropped would show up here.
        RunSeconds(0.5f);
        EXPECT_EQ(chain, c.expected);
        // Back to idle for the next case.
        RunSeconds(2.0f);
        EXPECT_EQ(sword->ChainCount(), 0);
    }
}

TEST_F(MeleeWeaponTest, HoldingTheButtonRequestsOneTriggerAndTheReleaseComesOnceAfterTheLastMotion) {
    Chain({MeleeTestMotion(0.2f, 1.0f), MeleeTestMotion(0.2f, 1.0f)});
    // The button is held for five frames, but only the change from up to down may ask for a
    // trigger.
    for (int frame = 0; frame < 5; ++frame) {
        sword->Input(true);
        RunFrames(1);
    }
    EXPECT_EQ(requests, (std::vector<bool>{true}));
    sword->Trigger(Vector3::forward());
    // The first motion is still running, so this press waits and starts motion 1 at 0.2 s.
    sword->Trigger(Vector3::forward());
    RunSeconds(0.3f);
    EXPECT_EQ(requests, (std::vector<bool>{true})) << "the first motion is ended by the second: no release";
    // Motion 1 ends at about 0.4 s and the chain stays open beyond 0.8 s. The release thus comes
    // with the end of the motion and does not wait for the chain period.
    RunSeconds(0.5f);
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sword->IsAttacking());
}

TEST_F(MeleeWeaponTest, TheLungeMovesTheMotionDistanceAlongTheAttackDirection) {
    auto motion = MeleeTestMotion(0.6f, 0.6f);
    motion.motionDist = 3.0f;
    motion.motionPeriod = 0.5f;
    // A linear curve spreads the 3 m evenly over 0.5 s, so about 1.8 m are done at 0.3 s, between
    // the two bounds below.
    motion.motionCurve = Platform::Animation::AnimationCurve::Linear(0, 0, 1, 1);
    Chain({motion});
    auto* probe = GameObject::Create("Probe")->AddComponent<MeleeTestMovementProbe>();
    probe->weapon = sword;
    sword->Trigger(Vector3::right());
    RunSeconds(0.3f);
    EXPECT_GT(probe->total.x, 0.5f);
    EXPECT_LT(probe->total.x, 2.5f) << "spread over the motion period";
    // The motion period is over, so the steps must add up to the full distance, and to nothing on
    // the axes across the attack.
    RunSeconds(0.5f);
    EXPECT_NEAR(probe->total.x, 3.0f, 1e-3f);
    EXPECT_NEAR(probe->total.z, 0.0f, 1e-3f);
    EXPECT_NEAR(probe->total.y, 0.0f, 1e-3f);
}

TEST_F(MeleeWeaponTest, AReceiverTouchedByTheMainAndASubHitIsHitOncePerMotion) {
    auto motion = MeleeTestMotion(0.5f, 1.0f);
    motion.motionPeriod = 0.4f;
    motion.offset = {0, 0, 1};
    motion.hitEndTime = 0.3f;
    Battle::AttackSubHit sub;
    sub.hitTemplate = HitTemplate("SubHit");
    sub.offset = {0, 0, 1};
    // From 0.1 s to 0.3 s both boxes cover the crate, so two hit objects touch the same receiver
    // within one motion.
    sub.hitStartTime = 0.1f;
    sub.hitEndTime = 0.3f;
    motion.subHits.push_back(sub);
    Chain({motion, motion});
    sword->hitTemplate = HitTemplate("MainHit");
    // The hit box reaches from z 0 to 2 and the crate from 1 to 2, so they overlap as soon as the
    // window opens.
    auto* crate = Crate({0, 0, 1.5f});

    sword->Trigger(Vector3::forward());
    RunSeconds(0.45f);
    // An assertion, because the lines below index the first hit.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Receiver, static_cast<Battle::IDamageReceiver*>(crate));
    EXPECT_EQ(hits[0].EffectType, Battle::HitEffectType::MeleeDefault);
    EXPECT_NEAR(hits[0].Position.z, -0.5f, 1e-3f) << "the crate's near face, in its own frame";
    EXPECT_EQ(attacks, 0) << "no damage to a breakable from a weapon without breakable damage";

    // Only 0.45 s of the 0.5 s interval have passed, so this press is buffered. The second motion
    // starts shortly after and has about 0.4 s left to hit.
    sword->Trigger(Vector3::forward());
    RunSeconds(0.45f);
    EXPECT_EQ(hits.size(), 2u) << "the next motion hits it again";
}

TEST_F(MeleeWeaponTest, HitWindowsEndByTheirTimerOrWithTheirFlow) {
    struct WindowCase {
        const char* name;
        float start, end;
        bool aliveAfterEnd;
    };
    // With a start of 0.05 and an end of 0.1 the window has gone by the check at 0.2 s. With both
    // at 0.1 there is no span to time, so the window stays until the lunge ends at 0.4 s.
    const std::vector<WindowCase> cases{
        {"a window ends at its end time", 0.05f, 0.1f, false},
        {"a window whose start is not before its end lives to the end of the lunge", 0.1f, 0.1f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto motion = MeleeTestMotion(0.5f, 0.5f);
        motion.motionPeriod = 0.4f;
        motion.hitStartTime = c.start;
        motion.hitEndTime = c.end;
        Chain({motion});
        sword->hitTemplate = HitTemplate("Window");
        sword->Trigger(Vector3::forward());
        // The hit object exists under the sword as soon as the motion starts, before any frame
        // runs; it is merely inactive until its start time.
        auto* window = sword->transform()->Find("Window(Clone)");
        ASSERT_NE(window, nullptr);
        // The reference turns null once the object is destroyed, so it can be asked after the
        // window has ended, which the raw pointer cannot.
        Platform::Core::Ref<Platform::Core::GameObject> alive(window->gameObject());
        EXPECT_FALSE(alive->activeSelf()) << "inactive before its start";
        RunSeconds(0.2f);
        EXPECT_EQ(alive.get() != nullptr, c.aliveAfterEnd);
        if (alive) EXPECT_TRUE(alive->activeSelf());
        // This reaches 0.55 s, past the end of the lunge, where neither kind of window may be
        // left.
        RunSeconds(0.35f);
        EXPECT_EQ(alive.get(), nullptr) << "gone with its flow";
        // Lets the chain period run out so the next case starts again from motion 0.
        RunSeconds(1.0f);
    }
}

TEST_F(MeleeWeaponTest, AFireEffectOfAMotionEndedByTheNextIsWithdrawn) {
    auto spark = GameObject::CreateTemplate("Spark");
    templates.push_back(spark);
    auto first = MeleeTestMotion(0.1f, 1.0f);
    Battle::FireEffectWithTime late;
    // Due at 0.3 s, but the buffered second press ends this motion at its 0.1 s interval, before
    // the effect's time comes.
    late.Time = 0.3f;
    late.FireEffect.Effect = spark.get();
    first.fireEffects.push_back(late);
    Battle::FireEffectWithTime atOnce;
    atOnce.FireEffect.Effect = spark.get();
    atOnce.FireEffect.EffectGenerationPointType = Battle::EffectGenerationPointType::Weapon;
    // The scale read back below tells that the authored value reaches the spawned copy.
    atOnce.FireEffect.Scale = 2.0f;
    first.fireEffects.push_back(atOnce);
    Chain({first, MeleeTestMotion(0.1f, 1.0f)});

    sword->Trigger(Vector3::forward());
    auto* shown = sword->transform()->Find("Spark(Clone)");
    // No frame has run since the trigger, so the effect must be created within the call itself.
    ASSERT_NE(shown, nullptr) << "an effect due at once shows under the weapon";
    EXPECT_FLOAT_EQ(shown->localScale().x, 2.0f);
    sword->Trigger(Vector3::forward());
    RunSeconds(0.6f);
    EXPECT_EQ(chain, (std::vector<int>{0, 1}));
    int sparks = 0;
    // Counts the copies directly under the sword. The one shown at once must still be there,
    // alone.
    for (int i = 0; i < sword->transform()->childCount(); ++i)
        sparks += sword->transform()->GetChild(i)->gameObject()->name() == "Spark(Clone)";
    EXPECT_EQ(sparks, 1) << "the late effect of motion 0 was withdrawn when motion 1 started";
}

TEST_F(MeleeWeaponTest, AReplayedChainIndexOutsideTheChainIsIgnoredWithAWarning) {
    Chain({MeleeTestMotion(0.2f, 0.5f)});
    // Captures the log from here to the end of the test, so the warning can come only from the
    // replays below.
    Platform::Core::LogCapture log;
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 3);
    // The chain has one motion, so 3 lies above its range and -1 below it; both ends are checked.
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, -1);
    EXPECT_TRUE(chain.empty());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "outside"));
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 0);
    EXPECT_EQ(chain, (std::vector<int>{0}));
    EXPECT_TRUE(sword->IsAttacking());
    EXPECT_EQ(sword->ChainCount(), 0) << "a replay leaves the chain alone";
}

TEST_F(MeleeWeaponTest, AReceiverThatIsNeitherABreakableNorAnEnemyIsNotHit) {
    OneHitWindowChain(1);
    auto* breakable = Crate({0, 0, 1.5f});
    // This post spans x from 0.7 to 1.7 and the hit box reaches x = 1, so the box does touch it.
    // It is passed over for what it is, not for where it stands.
    Crate<MeleeTestPost>({1.2f, 0, 1.5f});
    sword->Trigger(Vector3::forward());
    RunSeconds(0.45f);
    ASSERT_EQ(hits.size(), 1u) << "only the breakable of the two receivers in reach";
    EXPECT_EQ(hits[0].Receiver, static_cast<Battle::IDamageReceiver*>(breakable));
}

// The host opens an allowance for each motion it plays or replays, reaching as far as the motion's
// hit objects can; the attacks a client reports are counted against it.
TEST_F(MeleeWeaponTest, TheHostAllowsOneHitPerReceiverForEachMotionItSawWithinItsPeriodAndReach) {
    OneHitWindowChain(2);
    auto* crate = Crate({0, 0, 1.5f});
    // Its near face is at z = 8.5, well beyond the motion's reach of about 2.73 m.
    auto* far = Crate({0, 0, 9.0f});
    Network::HitAllowance allowance;
    std::vector<Battle::AttackWindow> windows;
    std::vector<bool> counted;
    // Builds the 1 m box that the crates have around the receiver's position, so that reach is
    // measured to the box and not to its centre.
    const auto boxOf = [](Battle::IDamageReceiver* receiver) {
        auto* object = receiver->DamageReceiverObject();
        return Platform::Physics::Bounds(object->transform()->position(), {1, 1, 1});
    };
    // The window is opened with the engine time, the sword's position and the announced reach, as
    // a host would do. This has to happen before the motion's first hit, or that hit would be
    // refused.
    subscriptions.push_back(sword->OnAttackWindow().Subscribe([&](const Battle::AttackWindow& window) {
        windows.push_back(window);
        allowance.Open(Platform::Core::Time::time(), window.seconds, sword->transform()->position(), window.reach);
    }));
    // Each hit the sword itself makes is counted against the allowance, and the answers are kept
    // in order.
    subscriptions.push_back(sword->OnHit().Subscribe([&](const Battle::HitParameter& hit) {
        counted.push_back(allowance.TryCount(Platform::Core::Time::time(), hit.Receiver, boxOf(hit.Receiver)));
    }));
    const auto now = [] { return Platform::Core::Time::time(); };
    // With no window open there is nothing to count against, even for a crate within reach.
    EXPECT_FALSE(allowance.TryCount(now(), crate, boxOf(crate))) << "no motion seen: refused";

    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 7);  // outside the chain: no motion
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(counted, (std::vector<bool>{true})) << "the motion's own hit is accepted";
    // The sword's own hit has used up the crate's one count in this window, although the window is
    // still open.
    EXPECT_FALSE(allowance.TryCount(now(), crate, boxOf(crate))) << "a second attack for the same motion";
    EXPECT_FALSE(allowance.TryCount(now(), far, boxOf(far))) << "a receiver beyond the motion's reach";

    // The first motion's window is still open when this one opens. The crate is spent in the
    // first, so the second window is what lets the new hit through.
    sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(counted, (std::vector<bool>{true, true})) << "the next motion hits it again";
    // Two windows for three replays: the one with an index outside the chain opened none.
    ASSERT_EQ(windows.size(), 2u);
    for (const auto& window : windows) {
        // The window lasts for the motion period of 0.4 s, not for the 0.3 s in which the hit box
        // lives.
        EXPECT_FLOAT_EQ(window.seconds, 0.4f);
        // 1 ahead, and the 2 m box's half diagonal beyond that.
        EXPECT_NEAR(window.reach, 1.0f + std::sqrt(3.0f), 1e-3f);
    }
    // Waits out the last motion's period and the grace added to it, with a little to spare.
    RunSeconds(0.4f + Network::HitAllowance::DefaultGraceSeconds + 0.1f);
    EXPECT_FALSE(allowance.TryCount(now(), crate, boxOf(crate))) << "after the motion's period and the grace";
    EXPECT_EQ(allowance.OpenWindows(now()), 0u);

    // The crate is still in front and the chain is still set, so the missing item is all that can
    // stop this attack.
    sword->Attach(nullptr);
    sword->Trigger(Vector3::forward());
    RunSeconds(0.2f);
    EXPECT_EQ(windows.size(), 2u) << "a weapon without its item makes no attack";
}

// A lunge carries the hit objects with the holder: its distance, at the curve's largest value, and
// its rise add to the reach.
TEST_F(MeleeWeaponTest, AMotionsReachAddsItsLungeAndItsRise) {
    struct Case {
        const char* name;
        float motionDist;
        Platform::Animation::AnimationCurve curve;
        Platform::Animation::AnimationCurve rise;
        float lunge;
    };
    // No hit template is set, so the reach is made of the lunge and the rise alone. Without a
    // curve the 3 m count for nothing. The overshooting curve peaks at 1.5, so 2 m become 3
    // although the lunge ends at 2; the hop adds its highest point, 3 + 0.5 = 3.5.
    const std::vector<Case> cases{
        {"no lunge", 3.0f, {}, {}, 0.0f},
        {"three metres", 3.0f, Platform::Animation::AnimationCurve({{0, 0}, {1, 1}}), {}, 3.0f},
        {"overshooting and back", 2.0f, Platform::Animation::AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1}}), {}, 3.0f},
        {"with a hop", 3.0f, Platform::Animation::AnimationCurve({{0, 0}, {1, 1}}),
         Platform::Animation::AnimationCurve({{0, 0}, {0.5f, 0.5f}, {1, 0}}), 3.5f},
    };
    for (const auto& c : cases) {
        auto motion = MeleeTestMotion(0.5f, 0.5f);
        motion.motionDist = c.motionDist;
        motion.motionCurve = c.curve;
        motion.verticalMotionCurve = c.rise;
        Chain({motion});
        std::vector<float> reaches;
        auto subscription = sword->OnAttackWindow().Subscribe([&](const Battle::AttackWindow& w) { reaches.push_back(w.reach); });
        sword->ReplicateTrigger({0, 0, 0}, Vector3::forward(), true, 0);
        // The window is announced during the replay call, so the subscription can end right away.
        // It must not outlive this round, because it writes to the local `reaches`.
        subscription->Dispose();
        ASSERT_EQ(reaches.size(), 1u) << c.name;
        EXPECT_NEAR(reaches[0], c.lunge, 1e-4f) << c.name;
        // Lets the 0.5 s motion finish before the next case replaces the chain.
        RunSeconds(0.6f);
    }
}

}  // namespace
}  // namespace Orvik::Testing
