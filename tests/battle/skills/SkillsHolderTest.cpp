/*
 * Fills a character's skill holder from skill models and checks which skills it builds, in what
 * order, and how it passes trigger events on. SetUp registers one template for each kind of
 * trigger, and the models refer to them by guid. A holder is first initialised, then started, and
 * only then do its triggers announce anything. The last test skips initialisation and adds
 * assembled skills directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/skill/DyingSkillTrigger.h"
#include "src/battle/skill/OneShotTrigger.h"
#include "src/models/SkillModel.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

// These guids are used twice, in the catalog through Template and in the effect records through
// Model; a mismatch would leave an effect without a loadable trigger.
constexpr const char* kSkillsActiveGuid = "000000000000000000000000000051a1";
constexpr const char* kSkillsDyingGuid = "000000000000000000000000000051a2";
constexpr const char* kSkillsOneShotGuid = "000000000000000000000000000051a3";

class SkillsHolderTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        Template("Test/Skills/Active.prefab", kSkillsActiveGuid, [] {
            auto root = GameObject::CreateTemplate("ActiveTrigger");
            root->AddComponent<Battle::ActiveSkillTrigger>();
            return root;
        });
        Template("Test/Skills/Dying.prefab", kSkillsDyingGuid, [] {
            auto root = GameObject::CreateTemplate("DyingTrigger");
            root->AddComponent<Battle::DyingSkillTrigger>();
            return root;
        });
        Template("Test/Skills/OneShot.prefab", kSkillsOneShotGuid, [] {
            auto root = GameObject::CreateTemplate("OneShotTrigger");
            root->AddComponent<Battle::OneShotTrigger>();
            return root;
        });
    }
    // A skill record of that type with one level holding effects with these triggers and cool times.
    SkillModel Model(const std::string& id, const char* type, std::vector<std::pair<const char*, float>> effects,
                     json level = json::object()) {
        json list = json::array();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            json fields = {{"coolTime", effects[i].second}};
            // A null guid leaves the field out altogether, which gives an effect record without a
            // trigger.
            if (effects[i].first) fields["skillTriggerTemplateAsset"] = {{"guid", effects[i].first}};
            // Effects are numbered from 0 within their skill, so the first effect of "shared" has
            // the id "shared-0", the one looked up later.
            list.push_back(EffectAsset(id + "-" + std::to_string(i), fields));
        }
        // Replaces any skillEffects passed in with the level; other fields, such as
        // overrideEffect, are kept. With no effects the list is empty.
        level["skillEffects"] = list;
        // The record holds a single level, so the model is made at level 1, which shows up as
        // "Lv.1" in the names.
        return SkillModel(SkillRecord(id, {{"skillType", type}, {"displayName", id}, {"skillLevels", {level}}}), 1);
    }
    std::string Override(const std::string& id, const std::string& target, float coolTime) {
        // The target is a skill's id, not an effect's. The path repeats the "skill-" prefix that
        // SkillRecord puts before the id, so the two have to change together.
        return Record(id, {{"$type", "SkillOverrideEffectMasterData"}, {"id", id}, {"targetSkill", "MasterData/Test/skill-" + target + ".asset"},
                           {"enableOverrideCoolTime", true}, {"coolTime", coolTime}});
    }
    // Keeps the holder's order, which the initialisation test compares as well as the names.
    std::vector<std::string> Names(Battle::CharacterBehaviourSkill& holder) {
        std::vector<std::string> names;
        for (const auto& skill : holder.Skills()) names.push_back(skill->SkillObject()->name());
        return names;
    }
};

TEST_F(SkillsHolderTest, InitialisationBuildsLearnedPassivesUniqueEquippedThenDyingSkills) {
    auto unique = Model("unique", "UniqueActiveSkill", {{kSkillsActiveGuid, 10.0f}});
    auto shared = Model("shared", "ShareablePassiveSkill", {{kSkillsOneShotGuid, 7.0f}});
    const auto toUnique = Override("to-unique", "unique", 4.0f);
    const auto toShared = Override("to-shared", "shared", 1.0f);
    // The enhancements carry no effects of their own, only an override, and so add no entry to the
    // holder.
    auto enhanceUnique = Model("enhance-unique", "EnhanceSkill", {}, {{"overrideEffect", toUnique}});
    auto enhanceShared = Model("enhance-shared", "EnhanceSkill", {}, {{"overrideEffect", toShared}});
    // Beside its good effect, one without a trigger and one whose trigger is not in the catalog.
    auto passive = Model("passive", "UniquePassiveSkill",
                         {{kSkillsOneShotGuid, 0.0f}, {nullptr, 0.0f}, {"000000000000000000000000000051ff", 0.0f}});
    auto buff = Model("buff", "BuffPassiveSkill", {{kSkillsOneShotGuid, 0.0f}});
    auto dying = Model("dying", "UniquePassiveSkill", {{kSkillsDyingGuid, 0.0f}});

    auto* owner = Character("Owner");
    Battle::CharacterInitializationParameter arg;
    // Deliberately mixed: enhancements stand among the passives, and "shared" is both learned and
    // equipped. Of these five only "passive" and "buff" are built from the learned list.
    arg.LearnedSkills = std::vector<SkillModel>{enhanceUnique, shared, passive, enhanceShared, buff};
    arg.UniqueSkills = std::vector<SkillModel>{unique};
    arg.EquippedSkills = std::vector<SkillModel>{shared};
    arg.DyingSkill = dying;
    auto& holder = *owner->Skill();
    Await(holder.Initialize(owner, arg));

    // The effects without a loadable trigger are left out; the shareable skill comes only as equipped.
    EXPECT_EQ(Names(holder), (std::vector<std::string>{"Passive - passive Lv.1", "Passive - buff Lv.1",
                                                       "Passive - unique Lv.1", "Passive - shared Lv.1",
                                                       "Passive - dying Lv.1"}));
    // ASSERT rather than EXPECT, because the lines below dereference the active and the dying
    // skill.
    ASSERT_TRUE(holder.HasActiveSkill());
    ASSERT_TRUE(holder.HasDyingSkill());
    EXPECT_EQ(holder.ActiveSkill()->DisplayName(), "unique Lv.1");
    // The record says 10 seconds and the override 4, so the override has won.
    EXPECT_EQ(holder.ActiveSkill()->CoolTime, 4.0f) << "the enhancement reaches the unique active skill";
    EXPECT_EQ(holder.DyingSkill()->DisplayName(), "dying Lv.1");
    std::shared_ptr<InGameSkill> found;
    ASSERT_TRUE(holder.TryGet("shared-0", found));
    // Its override of 1 second was learned too, yet the recorded 7 seconds remain.
    EXPECT_EQ(found->CoolTime, 7.0f) << "enhancements reach only unique active skills";
    for (const auto& skill : holder.Skills())
        EXPECT_EQ(skill->Trigger()->transform()->parent(), skill->SkillObject()->transform());
    EXPECT_EQ(holder.Skills()[0]->SkillObject()->transform()->parent(), owner->transform());
}

TEST_F(SkillsHolderTest, TheHostsTriggerEventPassesCanTriggerBeforeTheSkillIsAnnounced) {
    auto* owner = Character("Owner");
    Battle::CharacterInitializationParameter arg;
    arg.UniqueSkills = std::vector<SkillModel>{Model("limited", "UniqueActiveSkill", {{kSkillsActiveGuid, 0.0f}})};
    auto& holder = *owner->Skill();
    Await(holder.Initialize(owner, arg));
    std::vector<std::string> announced;
    // The subscription is held in a variable so that it lasts until the end of the test.
    auto listening = holder.OnInvokeSkill().Subscribe([&](const std::string& id) { announced.push_back(id); });

    // The holder is initialised but not started, so this event must go nowhere.
    holder.TriggerActiveSkill();
    EXPECT_TRUE(announced.empty()) << "the trigger is attached by StartSkill only";
    holder.StartSkill();
    holder.TriggerActiveSkill();
    EXPECT_EQ(announced, (std::vector<std::string>{"limited-0"}));
    // The record had a cool time of 0, so the earlier trigger left nothing to wait for. Five
    // seconds are set before InvokeSkill, and no frames run afterwards, so the skill is still
    // cooling down when the next event comes.
    holder.ActiveSkill()->CoolTime = 5.0f;
    holder.ActiveSkill()->InvokeSkill();
    holder.TriggerActiveSkill();
    // No dying skill was given to this holder; the call must do no harm and announce nothing.
    holder.TriggerDyingSkill();
    EXPECT_EQ(announced.size(), 1u) << "cooling down: the event is dropped";
}

TEST_F(SkillsHolderTest, ASkillOfAnIdAlreadyHeldTakesTheEarlierOnesPlace) {
    auto* owner = Character("Owner");
    auto& holder = *owner->Skill();
    auto first = Skill(owner, EffectRecord("same", {}));
    auto other = Skill(owner, EffectRecord("other", {}));
    // A separate skill object with the same id as the first, so the test can tell by pointer which
    // of the two is held.
    auto second = Skill(owner, EffectRecord("same", {}));
    holder.Add(first);
    holder.Add(other);
    holder.Add(second);
    ASSERT_EQ(holder.Skills().size(), 2u);
    // The newcomer stands at index 0, ahead of "other". Removing the old skill and appending the
    // new one would have reversed the two.
    EXPECT_EQ(holder.Skills()[0], second);
    EXPECT_EQ(holder.Skills()[1], other);
}

}  // namespace
}  // namespace Orvik::Testing
