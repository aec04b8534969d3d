/*
 * Invokes skills built from probe parts and follows an activation from its start to its end.
 * Characters that the range reaches receive the movement effect and lose it on leaving, which the
 * tests read from their movement scale. When the record asks for status messages, the battle
 * session reports entries and exits, and the fixture logs them in order. An activation can end
 * through Stop, through its life cycle, through Dispose or by a new invocation, and the tests
 * compare what is left afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/skill/SkillEffectInstance.h"
#include "src/network/BattleSession.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

// Status records as "+enterer" and "-enterer", by object name.
class SkillsInvokerTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        // Created before any skill is invoked, so that entries and exits are logged from the first
        // one on.
        auto* hub = GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        keep_.push_back(hub->OnEnterSkill().Subscribe([this](const Network::SkillEnterInformation& info) {
            status.push_back("+" + info.Enterer->gameObject()->name());
            infos.push_back(info);
        }));
        keep_.push_back(hub->OnExitSkill().Subscribe([this](const Network::SkillEnterInformation& info) {
            status.push_back("-" + info.Enterer->gameObject()->name());
            infos.push_back(info);
        }));
    }
    void TearDown() override {
        // The handlers write to this fixture's lists, so the subscriptions go before the base
        // class takes the world down.
        keep_.clear();
        SkillsFixture::TearDown();
    }
    // Gives null when nothing is running or the range is of another type. The pointer belongs to
    // the current activation, so fetch it again after the skill is invoked anew.
    static SkillsProbeRange* RangeOf(const std::shared_ptr<InGameSkill>& skill) {
        auto instance = skill->Invoker()->CurrentInstance();
        return instance ? dynamic_cast<SkillsProbeRange*>(instance->Range()) : nullptr;
    }

    std::vector<std::string> status;
    std::vector<Network::SkillEnterInformation> infos;

private:
    std::vector<Platform::Reactive::DisposablePtr> keep_;
};

TEST_F(SkillsInvokerTest, EveryCharacterTheRangeReachesHoldsTheEffectUntilItLeaves) {
    auto* owner = Character("Owner");
    auto* a = Character("A");
    auto* b = Character("B");
    SkillsProbeRange::Targets = {a, b};
    auto skill = Skill(owner, EffectRecord("reach", {}));
    skill->InvokeSkill();
    EXPECT_FLOAT_EQ(a->MovementSpeedParameterCorrection().Scale(), 1.5f);
    EXPECT_FLOAT_EQ(b->MovementSpeedParameterCorrection().Scale(), 1.5f);
    // The owner isn't in Targets; owning the skill doesn't put a character under its effect.
    EXPECT_FLOAT_EQ(owner->MovementSpeedParameterCorrection().Scale(), 1.0f);
    RangeOf(skill)->Leave(a);
    EXPECT_FLOAT_EQ(a->MovementSpeedParameterCorrection().Scale(), 1.0f);
    // Only B is still inside: A left above and has already lost its share.
    skill->Invoker()->Stop();
    EXPECT_FLOAT_EQ(b->MovementSpeedParameterCorrection().Scale(), 1.0f);
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
    EXPECT_TRUE(status.empty()) << "the record shows no status messages";
}

TEST_F(SkillsInvokerTest, InvokingAgainLetsTheFirstActivationsCharactersGoBeforeTheSecondReachesThem) {
    auto* owner = Character("Owner");
    auto* a = Character("A");
    SkillsProbeRange::Targets = {a};
    auto skill = Skill(owner, EffectRecord("again", {{"isShowMessageInStatus", true}}));
    skill->InvokeSkill();
    // The shared pointer keeps the first activation's object alive after it has been replaced, so
    // IsDisposed can still be asked.
    auto first = skill->Invoker()->CurrentInstance();
    skill->InvokeSkill();
    // The exit stands between the two entries. If the second activation reached A first, the log
    // would read "+A", "+A", "-A".
    EXPECT_EQ(status, (std::vector<std::string>{"+A", "-A", "+A"}));
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_NE(skill->Invoker()->CurrentInstance(), first);
    // Two activations' components have two ids, yet only the running one's share is left.
    EXPECT_FLOAT_EQ(a->MovementSpeedParameterCorrection().Scale(), 1.5f);
}

TEST_F(SkillsInvokerTest, ALifeCycleFinishingDuringItsAttachReachesNobody) {
    auto* owner = Character("Owner");
    auto* a = Character("A");
    SkillsProbeRange::Targets = {a};
    // The last argument makes the life cycle dispose itself inside Attach; 1.5 only repeats the
    // default multiplier to get to it.
    auto skill = Skill(owner, EffectRecord("short", {{"isShowMessageInStatus", true}}), 1.5f, true);
    skill->InvokeSkill();
    // An empty log rules out even an entry followed at once by an exit, which the scale alone
    // could not show.
    EXPECT_TRUE(status.empty());
    EXPECT_FLOAT_EQ(a->MovementSpeedParameterCorrection().Scale(), 1.0f);
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
}

TEST_F(SkillsInvokerTest, AnActivationEndsOnceWhicheverWayItIsEnded) {
    auto* owner = Character("Owner");
    auto* a = Character("A");
    SkillsProbeRange::Targets = {a};
    auto skill = Skill(owner, EffectRecord("once", {{"isShowMessageInStatus", true}}));
    skill->InvokeSkill();
    auto instance = skill->Invoker()->CurrentInstance();
    int finished = 0;
    auto counted = instance->OnFinish().Subscribe([&](auto) { ++finished; });
    instance->LifeCycle()->Dispose();  // the life cycle ends it
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
    // Already ended by its life cycle, so this call and the Stop below must change nothing: one
    // finish, one exit.
    instance->Dispose();
    skill->Invoker()->Stop();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(status, (std::vector<std::string>{"+A", "-A"}));
    EXPECT_FLOAT_EQ(a->MovementSpeedParameterCorrection().Scale(), 1.0f);
}

TEST_F(SkillsInvokerTest, TheStatusRecordNamesTheSkillForTheOwnerAndTheMessageForOthers) {
    auto* owner = Character("Owner");
    auto* a = Character("A");
    // The owner comes first in the list, so infos[0] is its record and infos[1] the other
    // character's.
    SkillsProbeRange::Targets = {owner, a};
    auto skill = Skill(owner, EffectRecord("named", {{"isShowMessageInStatus", true}, {"activationMessage", "it comes"}}));
    skill->InvokeSkill();
    ASSERT_EQ(infos.size(), 2u);
    // Skill passes the record's id to Assemble, and that text is what the owner's entry shows.
    EXPECT_EQ(infos[0].DisplayMessage(), "named");
    EXPECT_EQ(infos[1].DisplayMessage(), "it comes");
    EXPECT_EQ(infos[0].Id, skill->Trigger()->GetInstanceID());
}

// The killer stands in for a possessed mob's entry and its own exit only: another character's
// exit in between keeps its own name, and the mob's exit still shows the killer.
TEST_F(SkillsInvokerTest, TheKillerStandsInForAPossessedMobsExitNotForAnotherCharacters) {
    auto* killer = Character("Killer", Role::Killer);
    auto* owner = Character("Owner");
    auto* mob = Character("Mob", Role::Mob);
    auto* other = Character("Other");
    mob->SetPossessed(true);
    SkillsProbeRange::Targets = {mob, other};
    auto skill = Skill(owner, EffectRecord("disguise", {{"isShowMessageInStatus", true}}));
    skill->InvokeSkill();
    auto* range = RangeOf(skill);
    range->Leave(other);
    range->Leave(mob);
    EXPECT_EQ(status, (std::vector<std::string>{"+Killer", "+Other", "-Other", "-Killer"}));
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[3].Enterer, killer);
}

// The owner effect is shown by the watcher setting and the side of this peer's own character.
TEST_F(SkillsInvokerTest, TheOwnerEffectShowsOnThePeersTheWatcherSettingNames) {
    auto* owner = Character("Owner", Role::Killer);
    auto* ally = Character("Ally", Role::Mob);
    auto* enemy = Character("Enemy");
    // The owner is a Killer; the Mob counts as its ally and the Survivor as its enemy. Without a
    // local character, "Ally" hides the effect and "Enemy" shows it, so nobody is treated as not
    // being an ally.
    struct Case {
        const char* watcher;
        CharacterBehaviour* local;
        bool shown;
    } cases[] = {
        {"All", enemy, true},     {"None", ally, false},  {"Ally", ally, true},     {"Ally", enemy, false},
        {"Ally", nullptr, false}, {"Enemy", ally, false}, {"Enemy", enemy, true}, {"Enemy", nullptr, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.watcher) + " seen by " + (c.local ? c.local->gameObject()->name() : "nobody"));
        // At most one of the two is under control; with a null local both are switched off, so no
        // choice from the previous case remains.
        for (auto* character : {ally, enemy}) character->SetControlEnabled(character == c.local);
        // The counter gives each case its own record id, even where the watcher setting repeats.
        auto record = EffectRecord("watched-" + std::to_string(n++), {{"effectOnOwnerWatcher", c.watcher}});
        // Trigger, effect and range stay unset: the owner effect has to appear without them, and
        // nobody is reached.
        Battle::InGameSkillParts parts;
        parts.lifeCycle = GameObject::CreateTemplate("LifeCycle");
        parts.lifeCycle->AddComponent<SkillsProbeLifeCycle>();
        parts.visualEffectOnOwner = GameObject::CreateTemplate("OwnerEffect");
        InGameSkill skill;
        skill.Assemble(owner, "watched", record, std::move(parts));
        skill.InvokeSkill();
        EXPECT_EQ(skill.Invoker()->OwnerEffect() != nullptr, c.shown);
        // Ends the activation before the skill goes out of scope and the next case starts.
        skill.Invoker()->Stop();
    }
}

}  // namespace
}  // namespace Orvik::Testing
