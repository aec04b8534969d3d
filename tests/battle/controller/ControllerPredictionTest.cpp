/*
 * Hands the local survivor's controller lists of targets and checks which of them lose ghost
 * points, the predicted damage, before any actual damage is dealt. PredictDamage walks the targets
 * in the order given: a dying character is passed over, while an ally or an invincible character
 * ends the walk for everything behind it. The fixture supplies an ally, two mobs and a barrel, and
 * Lost turns a character's ghost points into the amount predicted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/skill/AttackParameter.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

// A barrel or a crate: takes damage, is no character.
class ControllerPredictionBreakable : public Battle::IDamageReceiver {
public:
    // Adds up instead of storing the last value, so a barrel hit twice by one prediction would
    // show 20 and not 10.
    void TakeGhostDamage(std::int32_t value) override { ghost += value; }
    std::int32_t TakeActualDamage(std::int32_t value) override { return value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return 100; }
    void Attacked(CharacterBehaviour*) override {}
    // Accepts any attacker, so the barrel is never the target that ends a prediction.
    bool IsDamageReceivable(const CharacterBehaviour*) const override { return true; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return nullptr; }
    Platform::Core::GameObject* DamageReceiverObject() const override { return nullptr; }
    std::int32_t ghost = 0;
};

class ControllerPredictionTest : public ControllerStageFixture {
protected:
    void SetUp() override {
        ControllerStageFixture::SetUp();
        self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
        self.character->IsOffensive = true;
        ally = Make(InGameCharacterRole::Survivor, {1, 0, 0});
        enemy = Make(InGameCharacterRole::Mob, {2, 0, 0});
        other = Make(InGameCharacterRole::Mob, {3, 0, 0});
        // Out of the invincible initial state.
        for (auto* c : {ally.character, enemy.character, other.character})
            c->StateMachine()->SetState(*c, CharacterStateType::Default);
    }
    // Measured from full health, so the table below, which resets ghost points to 100, relies on
    // MaxHp being 100.
    std::int32_t Lost(const BodyTestCharacter& c) const { return c.character->MaxHp() - c.character->GhostHp(); }

    BodyTestCharacter self, ally, enemy, other;
    ControllerPredictionBreakable barrel;
};

TEST_F(ControllerPredictionTest, PredictionStopsAtTheFirstCharacterItMayNotAttack) {
    struct Case {
        const char* name;
        std::vector<int> order;  // 0 ally, 1 enemy, 2 barrel, 3 other enemy
        std::int32_t enemy, other, barrel;
    };
    const Case cases[] = {
        {"enemies and a barrel", {1, 2, 3}, 10, 10, 10},
        {"an ally first", {0, 1, 2}, 0, 0, 0},
        {"a barrel before the ally", {2, 0, 1}, 0, 0, 10},
        {"the ally between enemies", {1, 0, 3}, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The characters live through all the cases, so their ghost points and the barrel's sum
        // are put back first; otherwise the second case would still see the 10 lost in the first.
        for (auto* ch : {ally.character, enemy.character, other.character}) ch->SetGhostHp(100);
        barrel.ghost = 0;
        std::vector<Battle::IDamageReceiver*> targets;
        // The order decides the result: {2, 0, 1} gives the barrel its 10, meets the ally and
        // leaves the enemy at 0. The casts give the branches one common pointer type.
        for (int i : c.order)
            targets.push_back(i == 0   ? static_cast<Battle::IDamageReceiver*>(ally.character)
                              : i == 1 ? static_cast<Battle::IDamageReceiver*>(enemy.character)
                              : i == 2 ? static_cast<Battle::IDamageReceiver*>(&barrel)
                                       : static_cast<Battle::IDamageReceiver*>(other.character));
        ControllerOf(self).PredictDamage(Battle::AttackParameter(targets, 10));
        EXPECT_EQ(Lost(enemy), c.enemy);
        EXPECT_EQ(Lost(other), c.other);
        EXPECT_EQ(barrel.ghost, c.barrel);
        EXPECT_EQ(Lost(ally), 0);
        EXPECT_EQ(self.character->GhostHp(), 100);
    }
}

TEST_F(ControllerPredictionTest, ADyingTargetIsPassedOverWithoutEndingThePrediction) {
    enemy.character->StateMachine()->SetState(*enemy.character, CharacterStateType::Dying);
    ControllerOf(self).PredictDamage(Battle::AttackParameter({enemy.character, other.character}, 10));
    EXPECT_EQ(Lost(other), 10);
}

TEST_F(ControllerPredictionTest, AnInvincibleTargetEndsThePrediction) {
    // The builder has to be replaced before SetState, which enters the state it builds.
    enemy.character->StateMachine()->SetStateBuilder(
        CharacterStateType::Stun, [](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
            return std::make_unique<CharacterBehaviourPlainState>(CharacterStateType::Stun, true);
        });
    enemy.character->StateMachine()->SetState(*enemy.character, CharacterStateType::Stun);
    // The barrel takes damage from anyone, so its 0 shows that the walk ended at the enemy and did
    // not merely skip it.
    ControllerOf(self).PredictDamage(Battle::AttackParameter({enemy.character, &barrel, other.character}, 10));
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_EQ(barrel.ghost, 0);
    EXPECT_EQ(Lost(other), 0);
}

}  // namespace
}  // namespace Orvik::Testing
