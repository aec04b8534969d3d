/*
 * Drives a skill from its invocation on the host to its firing on the peers, for each way in which
 * its motion can delay it. Passive skills and those without a delaying motion fire at once, while
 * timeline and terminal skills first put the host's character into a state and may fire when it is
 * back in Default. The tests set these states by hand, because the fixture's plain states do not
 * end by themselves. Counts per peer show where and how often a skill fired, and the host's probe
 * shows whether the firing went through the relayed call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "tests/battle/flows/FlowsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ActiveSkillMotionType;

constexpr const char* kSkillFlowInvoke = "RPC_S2C_InvokeSkill";

// A survivor played by client 1 and a lock-device terminal on the host's stage.
class SkillFlowTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        Fresh();
    }
    // A new survivor and a new locked terminal, so that each case of a table starts clean.
    void Fresh() {
        // Earlier survivors stay in the session; only the pointer moves on. Since counts belong to
        // one copy of a skill, those of earlier cases do not mix with the new ones.
        survivor = Spawn(SurvivorAddress, PlayerOf(1));
        auto* device = Platform::Core::GameObject::Create("Tower");
        lockDevice = device->AddComponent<Battle::LockDeviceBehaviour>();
        terminal = Platform::Core::GameObject::Create("Terminal", device->transform())->AddComponent<Battle::LockDeviceTerminal>();
        // The terminal refers to the device, so a test can unlock the device while the character
        // is on its way to the terminal.
        terminal->lockDeviceBehaviour = lockDevice;
    }
    CharacterBehaviour* Host() const { return survivor->CharacterBehaviour(); }
    // The same settings go to every peer's copy, and counting starts before the skill can fire.
    // Call it once after each Fresh, or firings are counted twice.
    std::shared_ptr<Battle::InGameSkill> Give(bool active, ActiveSkillMotionType motion) {
        auto skill = GiveSkill(survivor, SkillId, [&](Battle::InGameSkill& s) {
            s.isActiveSkill = active;
            s.activeSkillMotionType = motion;
        });
        CountInvocations(survivor, SkillId);
        return skill;
    }
    // Tells the two routes apart: the direct cases expect 0 relayed calls and the timeline cases
    // 1, although the skill fires on every peer in both.
    int HostInvokeCalls() const { return ProbeAt(0, survivor)->Count(kSkillFlowInvoke); }

    NetworkCharacter* survivor = nullptr;
    Battle::LockDeviceBehaviour* lockDevice = nullptr;
    Battle::LockDeviceTerminal* terminal = nullptr;
};

TEST_F(SkillFlowTest, SkillsWithoutAHeldBackMotionAreInvokedOnEveryPeerAtOnceWithoutAStateChange) {
    struct DirectCase {
        const char* name;
        bool active;
        ActiveSkillMotionType motion;
    };
    const std::vector<DirectCase> cases{
        {"passive", false, ActiveSkillMotionType::None},
        {"passive whatever its motion", false, ActiveSkillMotionType::AfterTimeline},
        {"active without motion", true, ActiveSkillMotionType::None},
        {"active with the skill motion", true, ActiveSkillMotionType::SkillMotion},
        {"active attack", true, ActiveSkillMotionType::AttackSkill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Give(c.active, c.motion);
        int announced = 0;
        // Listens on client 2, which is neither the host nor the survivor's player, so a count
        // there shows that the announcement reached a bystander.
        auto subscription = At(2, survivor)->OnActiveSkill().Subscribe([&](Platform::Reactive::Unit) { ++announced; });
        survivor->InvokeSkill(SkillId);
        ASSERT_TRUE(RunUntil([&] { return InvokedCounts(survivor, SkillId) == std::vector<int>{1, 1, 1}; }));
        // The wait above stops at the first firing. These extra frames would bring out a second
        // one, which has to stay away.
        RunFrames(10);
        EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(announced, c.active ? 1 : 0);
        EXPECT_EQ(HostInvokeCalls(), 0);
        EXPECT_EQ(Host()->StateMachine()->CurrentStateType(), CharacterStateType::Default);
    }
}

TEST_F(SkillFlowTest, ABeforeTimelineSkillIsInvokedAtOnceAndAnAfterTimelineOneOnlyBackInDefault) {
    struct TimelineCase {
        const char* name;
        ActiveSkillMotionType motion;
        int duringTimeline;
    };
    const std::vector<TimelineCase> cases{
        {"before", ActiveSkillMotionType::BeforeTimeline, 1},
        {"after", ActiveSkillMotionType::AfterTimeline, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Give(true, c.motion);
        survivor->InvokeSkill(SkillId);
        ASSERT_TRUE(RunUntil([&] { return Host()->StateMachine()->CurrentStateType() == CharacterStateType::ActiveSkillTimeline; }));
        // The timeline state holds all this while, so the counts settle at {1, 1, 1} for the skill
        // fired before it and at {0, 0, 0} for the one that waits.
        RunFrames(30);
        const std::vector<int> during(3, c.duringTimeline);
        EXPECT_EQ(InvokedCounts(survivor, SkillId), during);
        // Stands for the end of the timeline, which the plain state does not bring about itself.
        Host()->SetState(CharacterStateType::Default);
        EXPECT_TRUE(RunUntil([&] { return InvokedCounts(survivor, SkillId) == std::vector<int>{1, 1, 1}; }));
        // Gives the skill that already fired before the timeline a chance to fire again on the
        // return to Default; it must not.
        RunFrames(30);
        EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(HostInvokeCalls(), 1);
    }
}

TEST_F(SkillFlowTest, AnApproachTerminalSkillIsInvokedOnlyWhenItsTerminalIsStillLockedOnArrival) {
    struct ApproachCase {
        const char* name;
        bool hasTerminal;
        bool unlockedMeanwhile;
        int invoked;
    };
    const std::vector<ApproachCase> cases{
        {"still locked", true, false, 1},
        {"unlocked by someone else meanwhile", true, true, 0},
        {"no terminal in sight", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Give(true, ActiveSkillMotionType::ApproachTerminal);
        if (c.hasTerminal) Host()->Sensor()->SetContextualActionTarget(terminal);
        survivor->InvokeSkill(SkillId);
        // Without a terminal the approach state is not expected, so waiting for it would only time
        // out.
        if (c.hasTerminal)
            ASSERT_TRUE(RunUntil([&] {
                return Host()->StateMachine()->CurrentStateType() == CharacterStateType::ApproachTerminalAndInvokeActiveSkill;
            }));
        RunFrames(10);
        // Nothing may fire while the character is still on its way, whatever the case expects
        // later.
        EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{0, 0, 0}));
        // The unlocking falls between departure and arrival, so the flow has to look at the
        // terminal again once the character is back in Default.
        if (c.unlockedMeanwhile) lockDevice->Unlock();
        Host()->SetState(CharacterStateType::Default);
        RunFrames(30);
        const std::vector<int> expected(3, c.invoked);
        EXPECT_EQ(InvokedCounts(survivor, SkillId), expected);
    }
}

// A flow that waits for Default while its character ends waits no more and invokes nothing.
TEST_F(SkillFlowTest, AHostFlowEndsWithItsCharacter) {
    struct EndCase {
        const char* name;
        CharacterStateType end;
    };
    const std::vector<EndCase> cases{{"despawned", CharacterStateType::Despawn}, {"dead", CharacterStateType::Dead}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto skill = Give(true, ActiveSkillMotionType::AfterTimeline);
        Host()->Sensor()->SetContextualActionTarget(terminal);
        // The flow is started directly rather than through InvokeSkill, because the test needs its
        // task to see that the waiting ends.
        auto timeline = survivor->StartTimelineActiveSkillFlowOnHost(skill, false);
        // A few frames let the flow reach its wait before the character ends.
        RunFrames(5);
        Host()->SetState(c.end);
        EXPECT_TRUE(RunUntil([&] { return timeline.IsCompleted(); }, 60));
        RunFrames(30);
        EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(HostInvokeCalls(), 0);
    }
    Fresh();
    auto skill = Give(true, ActiveSkillMotionType::ApproachTerminal);
    Host()->Sensor()->SetContextualActionTarget(terminal);
    auto approach = survivor->StartApproachTerminalSkillFlowOnHost(skill);
    RunFrames(5);
    // Here the object itself goes, rather than its state. The survivor pointer must not be used
    // afterwards, so the test looks at the task alone and reads no counts.
    Platform::Core::Object::Destroy(survivor->gameObject());
    EXPECT_TRUE(RunUntil([&] { return approach.IsCompleted(); }, 60));
    RunFrames(10);
}

// The stage knows client 1's survivor as its local character; only a killer's active skill reaches
// it, with the skill's activation message.
TEST_F(SkillFlowTest, OnlyAKillersActiveSkillIsFeltByTheLocalCharacter) {
    auto* environment = Platform::Core::GameObject::Create("Stage")->AddComponent<Battle::GameEnvironment>();
    auto* local = BehaviourAt(1, survivor);
    local->SetControlEnabled(true);
    environment->Register(local);
    std::vector<std::string> poems;
    auto subscription = local->OnFeelKillerPoem().Subscribe([&](const std::string& poem) { poems.push_back(poem); });
    auto* killer = Spawn(KillerAddress, PlayerOf(0));
    auto* other = Spawn(SurvivorAddress, PlayerOf(2));
    for (auto* character : {other, killer}) {
        GiveSkill(character, SkillId, [](Battle::InGameSkill& s) {
            s.isActiveSkill = true;
            s.activationMessage = "it comes";
        });
        CountInvocations(character, SkillId);
    }
    // The other survivor's skill carries the same message, so the role of the character that uses
    // it makes the difference.
    other->InvokeSkill(SkillId);
    // Waiting until the skill has fired on all peers gives the empty list its meaning: the message
    // had its chance to arrive.
    ASSERT_TRUE(RunUntil([&] { return InvokedCounts(other, SkillId) == std::vector<int>{1, 1, 1}; }));
    EXPECT_TRUE(poems.empty());
    killer->InvokeSkill(SkillId);
    ASSERT_TRUE(RunUntil([&] { return InvokedCounts(killer, SkillId) == std::vector<int>{1, 1, 1}; }));
    // Needed before the loop, which would pass with no messages at all. How many arrive is left
    // open.
    ASSERT_FALSE(poems.empty());
    for (const auto& poem : poems) EXPECT_EQ(poem, "it comes");
}

TEST_F(SkillFlowTest, TheHostFlowsDoNothingOffTheHost) {
    Give(true, ActiveSkillMotionType::BeforeTimeline);
    std::shared_ptr<Battle::InGameSkill> onClient;
    BehaviourAt(1, survivor)->Skill()->TryGet(SkillId, onClient);
    auto* client = At(1, survivor);
    // Both flows are called on client 1's copy with that client's own skill. No frame runs before
    // the checks, so their tasks must be complete as soon as they are returned.
    auto timeline = client->StartTimelineActiveSkillFlowOnHost(onClient, true);
    auto approach = client->StartApproachTerminalSkillFlowOnHost(onClient);
    EXPECT_TRUE(timeline.IsCompleted());
    EXPECT_TRUE(approach.IsCompleted());
    // Leaves time for a late state change or firing to show up.
    RunFrames(30);
    EXPECT_EQ(client->CharacterBehaviour()->StateMachine()->CurrentStateType(), CharacterStateType::Default);
    EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{0, 0, 0}));
}

TEST_F(SkillFlowTest, AnUnknownSkillEndsSilentlyAndAnUnknownMotionIsAnError) {
    Give(true, ActiveSkillMotionType::None);
    Platform::Core::LogCapture log;
    // This skill has a record in the master data, but the survivor was not given it, so the lookup
    // on the character is what fails.
    survivor->InvokeSkill(OtherSkillId);
    RunFrames(30);
    EXPECT_FALSE(log.Contains(Platform::Core::LogType::Exception, ""));
    EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{0, 0, 0}));

    // The motion is changed on every peer's copy, so it does not matter which peer reads it.
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<Battle::InGameSkill> skill;
        BehaviourAt(i, survivor)->Skill()->TryGet(SkillId, skill);
        skill->activeSkillMotionType = static_cast<ActiveSkillMotionType>(6);
    }
    // Cleared so that the exception found below can only come from the second invocation.
    log.Clear();
    survivor->InvokeSkill(SkillId);
    RunFrames(30);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Exception, "ActiveSkillMotionType 6"));
    // The error comes instead of a firing: the counts stay at 0 on all three peers.
    EXPECT_EQ(InvokedCounts(survivor, SkillId), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace Orvik::Testing
