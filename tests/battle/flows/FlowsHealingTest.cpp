/*
 * Runs one heal from each of three healer states and checks on the host's copies what it does to
 * the target's hit points, the healer's state and the log. A healing state gives way to Default,
 * while any other activity in the table goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "tests/battle/flows/FlowsFixture.h"

namespace Orvik::Testing {
namespace {

// Client 1's survivor heals client 2's survivor, who has lost half its hit points.
class HealingTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        healer = Spawn(SurvivorAddress, PlayerOf(1));
        healed = Spawn(SurvivorAddress, PlayerOf(2));
    }
    NetworkCharacter* healer = nullptr;
    NetworkCharacter* healed = nullptr;
};

TEST_F(HealingTest, AHealRecoversTheTargetEndsTheHealersHealingAndLogsTheLine) {
    struct HealCase {
        const char* name;
        CharacterStateType healerState;
        CharacterStateType after;
    };
    const std::vector<HealCase> cases{
        {"healing another", CharacterStateType::Healing, CharacterStateType::Default},
        {"healing itself", CharacterStateType::SelfHealing, CharacterStateType::Default},
        {"busy with something else", CharacterStateType::ActiveSkillTimeline, CharacterStateType::ActiveSkillTimeline},
    };
    auto* from = healer->CharacterBehaviour();
    auto* to = healed->CharacterBehaviour();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts again at 50, so 30 more gives 80, below the maximum of 100 set at
        // spawning.
        to->SetActualHp(50);
        from->SetState(c.healerState);
        // A new capture per round keeps the same line from an earlier round from passing this one.
        Platform::Core::LogCapture log;
        healer->Heal(healed, 30);
        EXPECT_EQ(to->ActualHp(), 80);
        EXPECT_EQ(from->StateMachine()->CurrentStateType(), c.after);
        EXPECT_TRUE(log.Contains("HealingLog//NetworkCharacter.RecoverDamage=>From:SurvivorBody=>heal:30 /To:SurvivorBody=>hp:80"));
        // The last case leaves the healer in its timeline, so the state is reset by hand.
        from->SetState(CharacterStateType::Default);
    }
}

}  // namespace
}  // namespace Orvik::Testing
