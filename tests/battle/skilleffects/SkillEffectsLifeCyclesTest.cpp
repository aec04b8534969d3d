/*
 * Checks when a life cycle ends a running skill: at a health limit, a timer, damage, a state
 * change, a character coming near, a lost silhouette or a tower unlock. A test configures the life
 * cycle on a template, builds a skill from its root with LifeCycleSkill, invokes it and then
 * changes the world until the condition comes true. Running and Reached are asked along the way.
 * Where effects are checked, SkillsProbeRange::Targets is filled before InvokeSkill.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/skill/DurationSkillLifeCycle.h"
#include "src/battle/skill/HealthSkillLifeCycle.h"
#include "src/battle/skill/NearByCharacterSkillLifeCycle.h"
#include "src/battle/skill/OneShotSkillLifeCycle.h"
#include "src/battle/skill/SkillEffectInstance.h"
#include "src/battle/skill/OrOperatorLifeCycle.h"
#include "src/battle/skill/UnlockedLockDeviceCountSkillLifeCycle.h"
#include "src/battle/skill/UntilDeadOrDyingSkillLifeCycle.h"
#include "src/battle/skill/UntilMissKillerLifeCycle.h"
#include "src/battle/skill/UntilPossessionSkillLifeCycle.h"
#include "src/battle/skill/UntilTakeDamageSkillLifeCycle.h"
#include "src/battle/skill/WhileAliveImmortalKillerLifeCycle.h"
#include "src/battle/skill/WhileAliveSurvivorsCountLifeCycle.h"
#include "src/battle/skill/WhileCharacterStateSkillLifeCycle.h"
#include "src/battle/character/IUnlocker.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "tests/battle/situation/SituationFixture.h"
#include "tests/battle/skilleffects/SkillEffectsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::ComparisonOperator;
using Battle::HealthSkillLifeCycle;

class SkillEffectsLifeCyclesUnlocker : public Battle::IUnlocker {
public:
    float UnlockSpeed() const override { return 1.0f; }
    std::int32_t UnlockerId() const override { return 3; }
};

class SkillEffectsLifeCyclesTest : public SkillEffectsFixture {};

// Rows that start out false are led to one point short of the limit and then onto it. With
// LessEqual 30 the owner goes from 100 to 31, where the skill still runs, and then to 30, where it
// ends. The row that is true at the start must be over when InvokeSkill returns.
TEST_F(SkillEffectsLifeCyclesTest, AHealthConditionAlreadyTrueAtAttachReachesNobody) {
    struct Case {
        const char* name;
        bool isPercentage;
        // Under isPercentage this is a fraction of full health: 0.5 with 100 points puts the limit
        // at 50.
        float value;
        HealthSkillLifeCycle::Operator option;
        int hpAtStart;
        int hpLater;  // the first that finishes it
        bool endsAtAttach;
    };
    const Case cases[] = {
        {"40 % under Less 0.5 percent", true, 0.5f, HealthSkillLifeCycle::Operator::Less, 40, 0, true},
        {"full under Less 0.5 percent, then 49 %", true, 0.5f, HealthSkillLifeCycle::Operator::Less, 100, 49, false},
        {"full under LessEqual 30, then 30", false, 30.0f, HealthSkillLifeCycle::Operator::LessEqual, 100, 30, false},
        {"20 under GreaterEqual 50, then 50", false, 50.0f, HealthSkillLifeCycle::Operator::GreaterEqual, 20, 50, false},
        {"20 under Greater 0.5 percent, then 51 %", true, 0.5f, HealthSkillLifeCycle::Operator::Greater, 20, 51, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = Character(std::string("Owner ") + c.name);
        auto* target = Character(std::string("Target ") + c.name);
        owner->SetActualHp(c.hpAtStart);
        SkillsProbeRange::Targets = {target};
        auto [root, health] = LifeCycleTemplate<HealthSkillLifeCycle>();
        health->isPercentage = c.isPercentage;
        health->value = c.value;
        health->option = c.option;
        // c is a reference into the array, so &c - cases is the row's index. Looping by value
        // would break that.
        auto skill = LifeCycleSkill(owner, std::string("health-") + std::to_string(&c - cases), root);
        skill->InvokeSkill();
        EXPECT_EQ(Running(skill), !c.endsAtAttach);
        EXPECT_EQ(Reached(target), !c.endsAtAttach);
        if (c.endsAtAttach) continue;
        // The near miss lies on the side the health comes from. Falling from 100 towards 49 it
        // stops at 50, which is not less than 50; rising from 20 towards 51 it also stops at 50,
        // which is not greater.
        owner->SetActualHp(c.hpAtStart == 100 ? c.hpLater + 1 : c.hpLater - 1);
        EXPECT_TRUE(Running(skill)) << "one short of the condition";
        owner->SetActualHp(c.hpLater);
        EXPECT_FALSE(Running(skill));
        EXPECT_FALSE(Reached(target)) << "the effect is taken back at the end";
    }
}

// With a value that is no enumerator the condition can't be decided. The life cycle logs an
// exception naming the value and keeps the skill going, even at 1 health.
TEST_F(SkillEffectsLifeCyclesTest, AHealthOperatorOutsideTheFourIsAnErrorAndNeverFinishes) {
    auto* owner = Character("Owner");
    auto [root, health] = LifeCycleTemplate<HealthSkillLifeCycle>();
    health->option = static_cast<HealthSkillLifeCycle::Operator>(7);
    // Has to be in place before InvokeSkill, since the error may be logged as early as the attach.
    Platform::Core::LogCapture log;
    auto skill = LifeCycleSkill(owner, "bad-operator", root);
    skill->InvokeSkill();
    owner->SetActualHp(1);
    EXPECT_TRUE(Running(skill));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Exception, "HealthSkillLifeCycle.Operator 7"));
}

// An Or of 3 s and the first attack, and an Or whose health child is true at its own attach.
TEST_F(SkillEffectsLifeCyclesTest, AnOrEndsAtItsFirstChildToFinishAfterItListens) {
    // The child templates are shared by the rows, while each row makes its own Or around them. The
    // bindings duration, damage and health stay in scope to the end because the rows hold only raw
    // pointers to the components.
    auto [duration, durationLife] = LifeCycleTemplate<Battle::DurationSkillLifeCycle>("Duration");
    durationLife->time = 3.0f;
    auto [damage, damageLife] = LifeCycleTemplate<Battle::UntilTakeDamageSkillLifeCycle>("TakeDamage");
    auto [health, healthLife] = LifeCycleTemplate<HealthSkillLifeCycle>("Health");
    healthLife->value = 1000.0f;  // below it from the start
    struct Case {
        const char* name;
        std::vector<const Battle::AbstractSkillLifeCycle*> children;
        float attackAt;  // none when infinite
        float endsAt;
    };
    const float never = std::numeric_limits<float>::infinity();
    // In the last row the health child is already done when the Or starts to listen, so its end
    // goes unnoticed and the 3 s timer decides.
    const Case cases[] = {{"attacked at 1 s", {durationLife, damageLife}, 1.0f, 1.0f},
                          {"never attacked", {durationLife, damageLife}, never, 3.0f},
                          {"a child finished at its attach", {healthLife, durationLife}, never, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = Character(std::string("Owner ") + c.name);
        auto* target = Character(std::string("Target ") + c.name);
        SkillsProbeRange::Targets = {target};
        auto [root, orLife] = LifeCycleTemplate<Battle::OrOperatorLifeCycle>("Or");
        orLife->lifeCycleTemplates = c.children;
        auto skill = LifeCycleSkill(owner, std::string("or-") + std::to_string(&c - cases), root);
        skill->InvokeSkill();
        ASSERT_TRUE(Running(skill));
        EXPECT_TRUE(Reached(target));
        float elapsed = 0.0f;
        // A quarter is exact in binary, so four steps add up to exactly 1.0 and the == with
        // attackAt holds. A step such as 0.1 would gather rounding errors.
        const float step = 0.25f;
        while (Running(skill) && elapsed < 10.0f) {
            if (elapsed == c.attackAt) owner->Attacked(target);
            // The attack can end the skill at once. Leaving here keeps elapsed at 1.0 instead of
            // counting another step.
            if (!Running(skill)) break;
            RunSeconds(step);
            elapsed += step;
        }
        // A timer fires on the first frame at or after its time: within the next step.
        EXPECT_GE(elapsed, c.endsAt);
        EXPECT_LE(elapsed, c.endsAt + step);
        EXPECT_FALSE(Reached(target));
    }
}

// This kind has no end of its own: after 5 s its instance is still the current one. The second
// InvokeSkill disposes it and puts a new one in place, so the target carries a single 1.5 share,
// not two combined.
TEST_F(SkillEffectsLifeCyclesTest, OneShotLastsUntilTheNextActivationReplacesIt) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    SkillsProbeRange::Targets = {target};
    auto [root, oneShot] = LifeCycleTemplate<Battle::OneShotSkillLifeCycle>();
    auto skill = LifeCycleSkill(owner, "one-shot", root);
    skill->InvokeSkill();
    RunSeconds(5.0f);
    auto first = skill->Invoker()->CurrentInstance();
    ASSERT_TRUE(first);
    skill->InvokeSkill();
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_NE(skill->Invoker()->CurrentInstance(), first);
    EXPECT_FLOAT_EQ(target->MovementSpeedParameterCorrection().Scale(), 1.5f) << "one share, the new one's";
}

// Kinds that follow one of the owner's or the world's events: what comes first does not finish
// them, what follows does.
TEST_F(SkillEffectsLifeCyclesTest, EventWatchingKindsFinishAtTheirEventOnly) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<GameObject>()> lifeCycle;
        std::function<void(CharacterBehaviour* owner)> notYet;
        std::function<void(CharacterBehaviour* owner)> finish;
    };
    // The last row captures this by reference, so it is declared before the table and refilled for
    // each row; at(0) is then S1 of the current row.
    std::vector<CharacterBehaviour*> survivors;
    const Case cases[] = {
        {"until dead or dying",
         [] { return LifeCycleTemplate<Battle::UntilDeadOrDyingSkillLifeCycle>().first; },
         [](CharacterBehaviour* owner) { owner->SetState(CharacterStateType::Stun); },
         [](CharacterBehaviour* owner) { owner->SetState(CharacterStateType::Dying); }},
        {"until possession ends",
         [] { return LifeCycleTemplate<Battle::UntilPossessionSkillLifeCycle>().first; },
         [this](CharacterBehaviour* owner) { owner->SetPossessionTarget(Character("Possessed", Role::Mob)); },
         [](CharacterBehaviour* owner) { owner->SetPossessionTarget(nullptr); }},
        {"while dying, started elsewhere",
         [] {
             // The owner begins in Default, so the skill starts outside the watched state. That
             // does not end it, and neither does entering Dying; leaving Dying does.
             auto [root, life] = LifeCycleTemplate<Battle::WhileCharacterStateSkillLifeCycle>();
             life->characterStateType = CharacterStateType::Dying;
             return root;
         },
         [](CharacterBehaviour* owner) { owner->SetState(CharacterStateType::Dying); },
         [](CharacterBehaviour* owner) { owner->SetState(CharacterStateType::Default); }},
        {"while an immortal killer lives",
         [] { return LifeCycleTemplate<Battle::WhileAliveImmortalKillerLifeCycle>().first; },
         [this](CharacterBehaviour*) { environment->Unregister(Character("Mob", Role::Mob)); },
         [this](CharacterBehaviour*) { environment->Unregister(Character("Immortal", Role::ImmortalKiller)); }},
        {"while two or more survivors stand",
         [] {
             // The comparison describes the end, so "two or more" is written as Less 2. A dying S1
             // leaves two survivors, and 2 < 2 is false; the death of S2 leaves one, and 1 < 2
             // ends the skill.
             auto [root, life] = LifeCycleTemplate<Battle::WhileAliveSurvivorsCountLifeCycle>();
             life->threshold = 2;
             life->comparisonOperator = ComparisonOperator::Less;
             return root;
         },
         [&survivors](CharacterBehaviour*) { survivors.at(0)->SetState(CharacterStateType::Dying); },
         [&survivors](CharacterBehaviour*) { survivors.at(1)->SetState(CharacterStateType::Dead); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A killer, so that the owner is not among the survivors the last row counts.
        auto* owner = Character(std::string("Owner ") + c.name, Role::Killer);
        owner->SetState(CharacterStateType::Default);
        survivors.clear();
        for (const char* name : {"S1", "S2", "S3"}) {
            survivors.push_back(Character(name));
            survivors.back()->SetState(CharacterStateType::Default);
        }
        auto skill = LifeCycleSkill(owner, std::string("event-") + std::to_string(&c - cases), c.lifeCycle());
        skill->InvokeSkill();
        RunFrames(2);
        EXPECT_TRUE(Running(skill)) << "nothing finishes it at attach";
        c.notYet(owner);
        RunFrames(2);
        EXPECT_TRUE(Running(skill));
        c.finish(owner);
        RunFrames(2);
        EXPECT_FALSE(Running(skill));
        // Survivors left in the environment would be counted in a later row, which expects exactly
        // its own three.
        for (auto* survivor : survivors) environment->Unregister(survivor);
        environment->Unregister(owner);
    }
}

TEST_F(SkillEffectsLifeCyclesTest, NearByCharactersFinishOnTheFrameTheSettingTurnsTrue) {
    struct Case {
        const char* name;
        bool isInverse;
        bool ignoreSelf;
        bool killersOnly;
        bool endsAtOnce;
    };
    const Case cases[] = {{"inverse with nobody near", true, true, false, true},
                          {"the owner itself counts", false, false, false, true},
                          {"a killer coming near", false, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = Character(std::string("Owner ") + c.name, Role::Survivor, {100, 0, 0});
        Character("Survivor near", Role::Survivor, {101, 0, 0});
        auto [root, life] = LifeCycleTemplate<Battle::NearByCharacterSkillLifeCycle>();
        life->range = 5.0f;
        life->isInverse = c.isInverse;
        life->ignoreSelf = c.ignoreSelf;
        // Survivors of this and earlier rows stand near x = 100. Filtering on killers keeps them
        // from ending the third row, and filtering on mobs leaves the inverse row with nobody in
        // reach.
        if (c.killersOnly) {
            life->filter.enableCharacterRoleFilter = true;
            life->filter.characterRoles = {Role::Killer};
        } else if (c.isInverse) {
            life->filter.enableCharacterRoleFilter = true;
            life->filter.characterRoles = {Role::Mob};
        }
        auto skill = LifeCycleSkill(owner, std::string("near-") + std::to_string(&c - cases), root);
        skill->InvokeSkill();
        RunFrames(2);
        EXPECT_EQ(Running(skill), !c.endsAtOnce);
        if (c.endsAtOnce) continue;
        // At 106 the distance is 6, past the range of 5; at 105 it is exactly 5, and that already
        // ends the skill.
        auto* killer = Character("Killer", Role::Killer, {106, 0, 0});
        RunFrames(2);
        EXPECT_TRUE(Running(skill)) << "just out of reach";
        killer->transform()->SetPosition({105, 0, 0});
        RunFrames(2);
        EXPECT_FALSE(Running(skill)) << "the radius counts as near";
    }
}

// Both skills use the same template and owner; what differs is the world. The second one starts
// while the killer is silhouetted toward the owner and goes on until that silhouette is gone.
TEST_F(SkillEffectsLifeCyclesTest, UntilMissKillerLastsWhileTheKillerIsSilhouettedTowardTheOwner) {
    auto* owner = Bodied("Owner", Role::Survivor, {}, true);
    auto [root, life] = LifeCycleTemplate<Battle::UntilMissKillerLifeCycle>();
    auto alone = LifeCycleSkill(owner, "no-killer", root);
    alone->InvokeSkill();
    RunFrames(2);
    EXPECT_FALSE(Running(alone)) << "without a killer it ends on the first frame";

    auto* killer = Bodied("Killer", Role::Killer);
    auto silhouette = killer->ApplySilhouette(owner, Platform::Math::Color::red(), 2.0f);
    auto seen = LifeCycleSkill(owner, "seen-killer", root);
    seen->InvokeSkill();
    RunSeconds(1.5f);
    EXPECT_TRUE(Running(seen));
    silhouette->Complete();
    // Completing the silhouette still allows for a fade-out, so the wait covers its whole length
    // and 0.1 s more.
    RunSeconds(Battle::CharacterBodySilhouette::FadeOutTime + 0.1f);
    EXPECT_FALSE(Running(seen));
}

// A stage of four towers whose exit opens at the second: LessEqual 0 holds from the second unlock.
TEST_F(SkillEffectsLifeCyclesTest, UnlockedTowerCountFinishesAtTheUnlockThatMakesItTrue) {
    struct Case {
        const char* name;
        int unlockedBefore;
        int endsAtUnlock;
    };
    // With two unlocks needed, the number still missing goes 2, 1, 0, so 0 <= 0 first holds at the
    // second unlock. In the second row it holds from the start, but it is not looked at until the
    // third unlock arrives.
    const Case cases[] = {{"started before any unlock", 0, 2}, {"started when it already holds", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir records;
        SkillEffectsLifeCyclesUnlocker unlocker;
        auto* situation = GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
        std::vector<Battle::LockDeviceBehaviour*> towers;
        for (int i = 0; i < 4; ++i) {
            towers.push_back(GameObject::Create("Tower" + std::to_string(i))->AddComponent<Battle::LockDeviceBehaviour>());
            situation->RegisterTower(towers.back());
        }
        situation->SetRule(SituationRule(*engine, records.path(), 2, 600));
        int unlocked = 0;
        auto unlock = [&] {
            towers[unlocked]->Unlock();
            situation->NotifyTowerUnlocked(&unlocker, towers[unlocked]);
            ++unlocked;
        };
        while (unlocked < c.unlockedBefore) unlock();
        auto* owner = Character(std::string("Owner ") + c.name);
        // Set before the skill starts, as this is the owner's link to the situation that reports
        // the unlocks.
        owner->SituationEventSender = situation;
        auto [root, life] = LifeCycleTemplate<Battle::UnlockedLockDeviceCountSkillLifeCycle>();
        life->count = 0;
        life->comparisonOperator = ComparisonOperator::LessEqual;
        auto skill = LifeCycleSkill(owner, std::string("towers-") + std::to_string(&c - cases), root);
        skill->InvokeSkill();
        EXPECT_TRUE(Running(skill)) << "nothing is evaluated at attach";
        while (Running(skill) && unlocked < 4) unlock();
        EXPECT_EQ(unlocked, c.endsAtUnlock);
        EXPECT_FALSE(Running(skill));
        // The situation and the towers go, and a frame runs, before the row's unlocker and records
        // directory leave scope.
        Platform::Core::Object::Destroy(situation->gameObject());
        for (auto* tower : towers) Platform::Core::Object::Destroy(tower->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Testing
