/*
 * Drives skill effects directly through Privilege and Deprivation and checks what they leave
 * running or request: chained activations, ticks over time, heals and item drops. Chain prepares
 * templates for an activation and Running reads how many of them a character carries, while Listen
 * records the environment's events. Some tests separate two endings, the call that takes an effect
 * back from a target and the destruction of its component. Simulated time moves through RunFrames
 * and RunSeconds, so the order of calls around them decides the results.
 */
#include <gtest/gtest.h>

#include "src/battle/skill/ChainOnAttackedSkillEffect.h"
#include "src/battle/skill/ChainOnDeprivationSkillEffect.h"
#include "src/battle/skill/ChainOnPrivilegeSkillEffect.h"
#include "src/battle/skill/ChainedSkillInvokers.h"
#include "src/battle/skill/DamageOverTimeSkillEffect.h"
#include "src/battle/skill/HealOverTimeSkillEffect.h"
#include "src/battle/skill/HealSkillEffect.h"
#include "src/battle/skill/SpawnItemSkillEffect.h"
#include "src/battle/world/HealSkillEffectApplier.h"
#include "tests/battle/skillworld/SkillWorldFixture.h"

namespace Orvik::Testing {
namespace {

class SkillWorldEffectsTest : public SkillWorldFixture {
protected:
    // Templates of a chained activation: it reaches SkillsProbeRange::Targets and lasts a second.
    template <class T>
    T* Chain() {
        lifeCycle = GameObject::CreateTemplate("ChainLifeCycle");
        lifeCycle->AddComponent<SkillWorldTimedLifeCycle>()->seconds = 1.0f;
        effectTemplate = GameObject::CreateTemplate("ChainEffect");
        effectTemplate->AddComponent<SkillWorldCountingEffect>();
        range = GameObject::CreateTemplate("ChainRange");
        range->AddComponent<SkillsProbeRange>();
        auto* chain = Effect<T>();
        chain->skillLifeCycleTemplate = lifeCycle->GetComponent<SkillWorldTimedLifeCycle>();
        chain->skillEffectTemplate = effectTemplate->GetComponent<SkillWorldCountingEffect>();
        chain->rangeTemplate = range->GetComponent<SkillsProbeRange>();
        return chain;
    }
    static std::size_t Running(CharacterBehaviour* character) {
        // The component may be missing on a character that no chain has run on, which counts as
        // zero.
        auto* keeper = character->gameObject()->GetComponent<Battle::ChainedSkillInvokers>();
        return keeper ? keeper->RunningCount() : 0;
    }

    // The templates are held here because the chain effect is given pointers to components inside
    // them, which it may need again whenever it starts a chain.
    std::shared_ptr<GameObject> lifeCycle;
    std::shared_ptr<GameObject> effectTemplate;
    std::shared_ptr<GameObject> range;
};

TEST_F(SkillWorldEffectsTest, EachAttackOnTheTargetStartsItsOwnChainThatOutlivesTheStartingActivation) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    SkillsProbeRange::Targets = {target};
    auto* chain = Chain<Battle::ChainOnAttackedSkillEffect>();
    chain->Privilege(owner, target);
    EXPECT_EQ(Running(target), 0u);

    for (int i = 0; i < 3; ++i) target->Attacked(owner);
    EXPECT_EQ(Running(target), 3u);
    // One target in the range gives one grant per chain, so three attacks make 3; the counter is
    // reset in the fixture's SetUp.
    EXPECT_EQ(SkillWorldCountingEffect::privileged, 3);

    // Taking the effect back keeps the watch; the end of the component ends it, not the chains.
    chain->Deprivation(target);
    target->Attacked(owner);
    EXPECT_EQ(Running(target), 4u);
    Platform::Core::Object::Destroy(chain->gameObject());
    RunFrames(1);
    target->Attacked(owner);
    EXPECT_EQ(Running(target), 4u);

    // Chains last one second and just a single frame has passed so far, so 1.2 seconds ends all
    // four and each takes its grant back.
    RunSeconds(1.2f);
    EXPECT_EQ(Running(target), 0u);
    EXPECT_EQ(SkillWorldCountingEffect::deprived, 4);
}

TEST_F(SkillWorldEffectsTest, PrivilegeAndDeprivationChainsStartOnTheirOwnCallOnly) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    SkillsProbeRange::Targets = {target};
    // No time passes in this test, so no chain expires and the count adds up: 1 from the first
    // effect's grant, none from its taking back, then 2 after the second effect's Deprivation.
    auto* onPrivilege = Chain<Battle::ChainOnPrivilegeSkillEffect>();
    onPrivilege->Privilege(owner, target);
    onPrivilege->Deprivation(target);
    EXPECT_EQ(Running(target), 1u);
    auto* onDeprivation = Chain<Battle::ChainOnDeprivationSkillEffect>();
    onDeprivation->Privilege(owner, target);
    EXPECT_EQ(Running(target), 1u);
    onDeprivation->Deprivation(target);
    EXPECT_EQ(Running(target), 2u);
}

TEST_F(SkillWorldEffectsTest, OverTimeTicksGoOnAfterTheTargetLeavesUntilTheComponentGoes) {
    struct Case {
        const char* name;
        bool heal;
        float dueTime;
        float endAt;
        std::size_t ticks;
    };
    const Case cases[] = {
        {"damage from the start", false, 0.0f, 3.5f, 4},  // 0, 1, 2, 3
        {"heal after a delay", true, 0.5f, 3.0f, 3},      // 0.5, 1.5, 2.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = Character(c.name);
        auto ticks = Listen(c.heal ? environment->OnHealOverTime() : environment->OnDamageOverTime());
        Battle::AbstractSkillEffect* effect = nullptr;
        if (c.heal) {
            auto* heal = Effect<Battle::HealOverTimeSkillEffect>();
            heal->dueTime = c.dueTime;
            heal->healAmount = 7;
            effect = heal;
        } else {
            auto* damage = Effect<Battle::DamageOverTimeSkillEffect>();
            damage->dueTime = c.dueTime;
            damage->damageAmount = 7;
            effect = damage;
        }
        effect->Privilege(nullptr, target);
        // By 2.2 seconds the damage case has ticked at 0, 1 and 2; its tick at 3 comes after
        // Deprivation and brings the total to 4.
        RunSeconds(2.2f);
        effect->Deprivation(target);
        // Fills up to endAt plus a 0.1 second margin: 2.2 + 1.4 = 3.6 for damage, before the tick
        // that would be due at 4.
        RunSeconds(c.endAt - 2.2f + 0.1f);
        Platform::Core::Object::Destroy(effect->gameObject());
        // A tick that survived the destruction would land within these 2 seconds and push the
        // count past the expected one.
        RunSeconds(2.0f);
        ASSERT_EQ(ticks->size(), c.ticks);
        EXPECT_EQ(ticks->front().target, target);
        EXPECT_EQ(ticks->front().amount, 7);
    }
}

TEST_F(SkillWorldEffectsTest, AHealLandsWhenTheTargetIsLetGoAndAReturningTargetGetsASecond) {
    auto healTemplate = GameObject::CreateTemplate("Heal");
    healTemplate->AddComponent<Battle::HealSkillEffectApplier>();
    auto started = Listen(environment->OnHealSkillEffectApplierSpawned());
    auto granted = Listen(environment->OnHealSkillEffectApplierDespawned());
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    auto* heal = Effect<Battle::HealSkillEffect>();
    heal->healTemplate = healTemplate.get();
    heal->healAmount = 30;

    heal->Privilege(owner, target);
    // A repeated grant to a target still held starts no second applier.
    heal->Privilege(owner, target);
    EXPECT_EQ(started->size(), 1u);
    EXPECT_TRUE(granted->empty());
    heal->Deprivation(target);
    ASSERT_EQ(granted->size(), 1u);
    EXPECT_EQ(granted->front()->HealAmount, 30);
    heal->Deprivation(target);
    EXPECT_EQ(granted->size(), 1u);
    heal->Privilege(owner, target);
    EXPECT_EQ(started->size(), 2u);
}

TEST_F(SkillWorldEffectsTest, AnItemDropsWhereTheTargetStoodOnlyWhenTheComponentOutlastsTheWait) {
    struct Case {
        const char* name;
        float destroyAfter;
        std::size_t items;
    };
    const Case cases[] = {{"ends before the wait", 0.5f, 0}, {"outlasts the wait", 1.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = Listen(environment->OnSpawnItem());
        auto* target = Character(c.name);
        auto* spawn = Effect<Battle::SpawnItemSkillEffect>();
        spawn->spawnTime = 1.0f;
        spawn->useCount = 2;
        spawn->maxUseCount = 3;
        spawn->Privilege(nullptr, target);
        // Read before the move, since the drop is measured against the place held at the grant and
        // not the one held when the wait ends.
        const auto droppedAt = target->transform()->position();
        target->transform()->SetPosition({50, 0, 50});
        RunSeconds(c.destroyAfter);
        Platform::Core::Object::Destroy(spawn->gameObject());
        RunSeconds(1.0f);
        ASSERT_EQ(items->size(), c.items);
        // Calling front() on an empty list is undefined, so the case without an item stops here.
        if (c.items == 0) continue;
        EXPECT_EQ(items->front().invoker, target);
        EXPECT_EQ(items->front().useCount, 2);
        EXPECT_EQ(items->front().maxUseCount, 3);
        // Away from where it stood, never where it went.
        EXPECT_LT(Vector3::Distance(items->front().position, droppedAt), 10.0f);
    }
}

}  // namespace
}  // namespace Orvik::Testing
