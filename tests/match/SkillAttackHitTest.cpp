#include <gtest/gtest.h>

#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// The killer's player on the last client; its skill attacks use the shipped sword, whose model
// reaches 1 beyond its holder.
class SkillAttackHitTest : public BattleScriptFixture {
protected:
    SkillAttackHitTest() { killerPeer = 4; }

    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        RegisterBattleSword();
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
    }

    NetworkCharacter* KillerClientCopy(const NetworkCharacter* hostSide) const {
        return CopyOn<NetworkCharacter>(peers[killerPeer], hostSide);
    }
    // The killer's client says its weapon hit the survivor and asks for the hit's effect.
    void ReportHit(NetworkCharacter* target) {
        auto* from = KillerClientCopy(killer);
        auto* to = KillerClientCopy(target);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        from->RPC_C2S_Attack(to->Object(), 10);
        from->RPC_C2S_NotifyHit(to->Object(), Battle::HitEffectType::MeleeDefault, Battle::OnHitEffectType::Animal, Vector3(),
                                Vector3::up());
    }
};

TEST_F(SkillAttackHitTest, ASkillAttackLetsHitsInOnlyWhileItLastsAndWithinItsWeaponsReach) {
    auto* attacker = killer->CharacterBehaviour();
    auto* target = survivor->CharacterBehaviour();
    RunFrames(2);
    struct Case {
        const char* name;
        float distance;
        // Frames between the host's copy leaving the skill attack and the report; none: still in it.
        int framesAfter;
        bool taken;
        // The host still shows its hit effect once the hit is judged (ten frames on).
        bool shown;
    };
    const Case cases[] = {
        {"in the skill attack, near", 1.5f, -1, true, true},
        {"in the skill attack, far beyond the sword", 30.0f, -1, false, false},
        {"just after it, near", 1.5f, 0, true, true},
        {"seconds after it, near", 1.5f, 180, false, false},
        {"seconds after it, far", 30.0f, 180, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        attacker->SetState(CharacterStateType::Default);
        target->SetState(CharacterStateType::Default);
        target->SetActualHp(target->MaxHp());
        // In its offensive stance: only the host's account of the attack may stop the hit.
        attacker->IsOffensive = true;
        auto* at = attacker->transform();
        target->Teleport(at->position() + at->forward() * c.distance);
        RunFrames(10);
        ASSERT_TRUE(attacker->CanAttack(target));

        attacker->SkillAttack(WeaponRecord());
        ASSERT_TRUE(RunUntil([&] { return StateOf(killer) == CharacterStateType::SkillAttack; }, 30));
        if (c.framesAfter >= 0) {
            attacker->SetState(CharacterStateType::Default);
            RunFrames(c.framesAfter);
        }
        const auto hp = target->ActualHp();
        ReportHit(survivor);
        RunFrames(10);
        if (c.taken) {
            EXPECT_LT(target->ActualHp(), hp);
        } else {
            EXPECT_EQ(target->ActualHp(), hp);
        }
        ASSERT_TRUE(killer->hitEffectWitness);
        EXPECT_EQ(killer->hitEffectWitness(target, PositionOf(survivor)), c.shown);
        if (c.framesAfter == 0) {
            RunFrames(10);
            EXPECT_FALSE(killer->hitEffectWitness(target, PositionOf(survivor))) << "past the grace";
        }
    }
    attacker->SetState(CharacterStateType::Default);
}

}  // namespace
}  // namespace Orvik::Testing
