/*
 * Fixes the role rules of characters as tables: who counts as enemy or ally, who can attack whom,
 * and whose damage is received. Each row makes two fresh characters, sets their flags, state or
 * hit points, asks one side about the other, and reports a mismatch under the row's label. The
 * three questions are independent, because the same pair can get different answers: a survivor
 * sees a killer as an enemy but cannot attack it. The last test covers values that are derived
 * from the role, such as layout ids and speeds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/battle/character/CharacterBehaviour.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Role = InGameCharacterRole;

class CharacterBehaviourRolesTest : public CharacterBehaviourFixture {};

// A stage object that takes damage.
class RolesBreakable : public Battle::IDamageReceiver {
public:
    // The stubs carry no state. What matters to CanAttack is that this receiver is not a character
    // and so has no role to look up.
    void TakeGhostDamage(std::int32_t) override {}
    std::int32_t TakeActualDamage(std::int32_t) override { return 0; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return 1; }
    void Attacked(CharacterBehaviour*) override {}
    bool IsDamageReceivable(const CharacterBehaviour*) const override { return true; }
    // The attack checks below get their answers although the transform and the object are null, so
    // CanAttack cannot rely on either for such a receiver.
    Platform::Core::Transform* DamageReceiverTransform() const override { return nullptr; }
    Platform::Core::GameObject* DamageReceiverObject() const override { return nullptr; }
};

// The defaults let a row state only what is special: {Role::Killer} is neither offensive nor
// possessing, while {Role::Killer, false, true} is possessing.
struct RolesSide {
    Role role;
    bool offensive = false;
    bool possessing = false;
};

TEST_F(CharacterBehaviourRolesTest, EnemiesAndAlliesFollowTheRolesTable) {
    struct Case {
        const char* what;
        RolesSide self, target;
        bool enemy, ally;
    };
    // Enemy and ally are separate columns because one is not the opposite of the other: a
    // possessing killer and a survivor are neither. No row has both. A mimic's side depends on its
    // offensive flag, so towards a survivor it is an ally while quiet and an enemy once offensive.
    const Case cases[] = {
        {"killer sees a survivor", {Role::Killer}, {Role::Survivor}, true, false},
        {"possessing killer sees no survivor", {Role::Killer, false, true}, {Role::Survivor}, false, false},
        {"killer and mob", {Role::Killer}, {Role::Mob}, false, true},
        {"survivor and killer", {Role::Survivor}, {Role::Killer}, true, false},
        {"survivor and possessing killer", {Role::Survivor}, {Role::Killer, false, true}, false, false},
        {"survivor and mob", {Role::Survivor}, {Role::Mob}, true, false},
        {"survivor and immortal killer", {Role::Survivor}, {Role::ImmortalKiller}, true, false},
        {"survivor and survivor", {Role::Survivor}, {Role::Survivor}, false, true},
        {"survivor and quiet mimic", {Role::Survivor}, {Role::MimicSurvivor}, false, true},
        {"survivor and offensive mimic", {Role::Survivor}, {Role::MimicSurvivor, true}, true, false},
        {"mob and survivor", {Role::Mob}, {Role::Survivor}, true, false},
        {"immortal killer and survivor", {Role::ImmortalKiller}, {Role::Survivor}, true, false},
        {"immortal killer and mob", {Role::ImmortalKiller}, {Role::Mob}, false, true},
        {"quiet mimic and survivor", {Role::MimicSurvivor}, {Role::Survivor}, false, true},
        {"offensive mimic and survivor", {Role::MimicSurvivor, true}, {Role::Survivor}, true, false},
        {"offensive mimic and killer", {Role::MimicSurvivor, true}, {Role::Killer}, false, true},
    };
    for (const auto& c : cases) {
        auto* self = Make(c.self.role, "Self");
        auto* target = Make(c.target.role, "Target");
        // Written for both sides in every row, so the outcome does not hang on the value a new
        // character starts with.
        self->IsOffensive = c.self.offensive;
        target->IsOffensive = c.target.offensive;
        if (c.self.possessing) self->SetState(CharacterStateType::Possessing);
        if (c.target.possessing) target->SetState(CharacterStateType::Possessing);
        EXPECT_EQ(self->IsEnemy(*target), c.enemy) << c.what;
        EXPECT_EQ(self->IsAlly(target), c.ally) << c.what;
    }
    auto* survivor = Make(Role::Survivor);
    // Null is no ally. IsEnemy takes a reference, so the question does not arise there.
    EXPECT_FALSE(survivor->IsAlly(nullptr));
    // A role value without an entry throws even when the character is compared with itself, so
    // there is no shortcut for identity ahead of the role lookup.
    survivor->CharacterRole = static_cast<Role>(7);
    EXPECT_THROW(survivor->IsEnemy(*survivor), std::out_of_range);
    EXPECT_THROW(survivor->IsAlly(survivor), std::out_of_range);
}

TEST_F(CharacterBehaviourRolesTest, CanAttackNeedsTheOffensiveAndSparesTheInvincible) {
    struct Case {
        const char* what;
        RolesSide attacker, target;
        bool targetStunned;  // the test's stun state is invincible
        bool canAttack;
    };
    // These answers do not follow from the enemy table. Killer and mob are allies there, yet an
    // offensive killer can attack a mob, and survivor and killer are enemies, yet the survivor
    // cannot attack. The rule also has a direction: killer on mob is allowed, mob on killer is
    // not.
    const Case cases[] = {
        {"killer on survivor", {Role::Killer, true}, {Role::Survivor}, false, true},
        {"killer on mob", {Role::Killer, true}, {Role::Mob}, false, true},
        {"not offensive", {Role::Killer, false}, {Role::Survivor}, false, false},
        {"invincible target", {Role::Killer, true}, {Role::Survivor}, true, false},
        {"survivor on mob", {Role::Survivor, true}, {Role::Mob}, false, true},
        {"survivor on immortal killer", {Role::Survivor, true}, {Role::ImmortalKiller}, false, true},
        {"survivor on quiet mimic", {Role::Survivor, true}, {Role::MimicSurvivor}, false, false},
        {"survivor on offensive mimic", {Role::Survivor, true}, {Role::MimicSurvivor, true}, false, true},
        {"survivor on killer", {Role::Survivor, true}, {Role::Killer}, false, false},
        {"survivor on survivor", {Role::Survivor, true}, {Role::Survivor}, false, false},
        {"mob on survivor", {Role::Mob, true}, {Role::Survivor}, false, true},
        {"mob on killer", {Role::Mob, true}, {Role::Killer}, false, false},
        {"mimic on survivor", {Role::MimicSurvivor, true}, {Role::Survivor}, false, true},
        {"immortal killer on mob", {Role::ImmortalKiller, true}, {Role::Mob}, false, false},
    };
    for (const auto& c : cases) {
        auto* attacker = Make(c.attacker.role, "Attacker");
        auto* target = Make(c.target.role, "Target");
        attacker->IsOffensive = c.attacker.offensive;
        target->IsOffensive = c.target.offensive;
        // This row equals the first one except for the target's state, so invincibility alone
        // turns the answer to false.
        if (c.targetStunned) target->SetState(CharacterStateType::Stun);
        EXPECT_EQ(attacker->CanAttack(target), c.canAttack) << c.what;
    }
    RolesBreakable breakable;
    auto* quiet = Make(Role::Survivor);
    // For a receiver that is not a character the offensive flag alone decides: false while quiet,
    // true two lines later with nothing else changed.
    EXPECT_FALSE(quiet->CanAttack(&breakable));
    quiet->IsOffensive = true;
    EXPECT_TRUE(quiet->CanAttack(&breakable));
    // An offensive character gets true even for null, so a true answer does not prove that there
    // is a target.
    EXPECT_TRUE(quiet->CanAttack(nullptr));
}

TEST_F(CharacterBehaviourRolesTest, DamageIsReceivableOnlyFromALivingEnemyOfTheSameContext) {
    struct Case {
        const char* what;
        Role receiver, attacker;
        CharacterStateType receiverState;
        int receiverHp;
        bool otherContext;
        bool receivable;
    };
    // The rows for hit points, state and network instance each change one thing from the first
    // row. Either sign of death is enough by itself: 0 hit points in the Default state refuses
    // damage, and so does Dying with 100 hit points left.
    const Case cases[] = {
        {"survivor from killer", Role::Survivor, Role::Killer, CharacterStateType::Default, 100, false, true},
        {"killer never", Role::Killer, Role::Survivor, CharacterStateType::Default, 100, false, false},
        {"survivor from survivor", Role::Survivor, Role::Survivor, CharacterStateType::Default, 100, false, false},
        {"at 0 hit points", Role::Survivor, Role::Killer, CharacterStateType::Default, 0, false, false},
        {"dying", Role::Survivor, Role::Killer, CharacterStateType::Dying, 100, false, false},
        {"dead", Role::Survivor, Role::Killer, CharacterStateType::Dead, 100, false, false},
        {"despawned", Role::Survivor, Role::Killer, CharacterStateType::Despawn, 100, false, false},
        {"another network instance", Role::Survivor, Role::Killer, CharacterStateType::Default, 100, true, false},
        {"mob from survivor", Role::Mob, Role::Survivor, CharacterStateType::Default, 100, false, true},
    };
    for (const auto& c : cases) {
        auto* receiver = Make(c.receiver, "Receiver");
        auto* attacker = Make(c.attacker, "Attacker");
        receiver->SetActualHp(c.receiverHp);
        // Set after the hit points, so the state named by the row is the one in force when the
        // question is asked.
        receiver->SetState(c.receiverState);
        // The context check is a replaceable function, so a stub that answers false stands for
        // another network instance without any network running.
        if (c.otherContext) receiver->AreSameContext = [](const Platform::Core::GameObject*) { return false; };
        EXPECT_EQ(receiver->IsDamageReceivable(attacker), c.receivable) << c.what;
    }
    auto* survivor = Make(Role::Survivor);
    // A null attacker is refused here, whereas CanAttack answers true for a null target.
    EXPECT_FALSE(survivor->IsDamageReceivable(nullptr));
    // As a mob the character could be damaged by a survivor; the check below shows that it still
    // takes nothing from itself.
    survivor->CharacterRole = Role::Mob;
    EXPECT_FALSE(survivor->IsDamageReceivable(survivor)) << "itself";
}

TEST_F(CharacterBehaviourRolesTest, RoleReadingsAndLayoutIds) {
    EXPECT_EQ(CharacterBehaviour::CharacterRoleToPlayerRole(Role::Survivor), SharedModels::PlayerRole::Survivor);
    // The mimic belongs to the killer's side here even though its role name ends in Survivor.
    for (Role role : {Role::Killer, Role::Mob, Role::ImmortalKiller, Role::MimicSurvivor})
        EXPECT_EQ(CharacterBehaviour::CharacterRoleToPlayerRole(role), SharedModels::PlayerRole::Killer);
    // An unknown role gives invalid_argument in this conversion, not the out_of_range of the enemy
    // and ally lookups, so a handler for one does not catch the other.
    EXPECT_THROW(CharacterBehaviour::CharacterRoleToPlayerRole(static_cast<Role>(5)), std::invalid_argument);

    auto* mimic = Make(Role::MimicSurvivor);
    std::string layout = mimic->VirtualPadLayoutId();
    // "_MimicSurvivor" has 14 characters, so this cuts the id into the master id and the role
    // suffix. The dying layout id below has only "_Dying" after the master id, without the role.
    EXPECT_EQ(layout.substr(layout.size() - 14), "_MimicSurvivor");
    EXPECT_EQ(layout.substr(0, layout.size() - 14), mimic->MasterId());
    EXPECT_EQ(mimic->DyingVirtualPadLayoutId(), mimic->MasterId() + "_Dying");

    auto* killer = Make(Role::Killer);
    // With a multiplier of 3 in place the unlock speed still has to be 0, so a correction cannot
    // give a killer any speed.
    killer->UnlockSpeedParameterCorrection().AddMultiplier(1, 3.0f);
    EXPECT_EQ(killer->UnlockSpeed(), 0.0f);
    EXPECT_EQ(killer->UnboxSpeed(), 0.0f);
    EXPECT_EQ(killer->HealTime(), 0.0f);

    killer->SetState(CharacterStateType::Despawn);
    // Despawn counts as dead or dying but not as dying, so the two readings must not be swapped
    // for one another.
    EXPECT_TRUE(killer->IsDeadOrDying());
    EXPECT_FALSE(killer->IsDying());
    EXPECT_EQ(killer->StateText(), "Despawn");

    EXPECT_EQ(CharacterBehaviour::CharacterLayers()[0], Platform::Core::LayerMask::Character);
    // CharacterLayers holds layer numbers, while the masks hold one bit for each layer: layer n
    // contributes 1 << n, and several layers are joined with |.
    EXPECT_EQ(CharacterBehaviour::CharacterLayerMask(),
              (1 << Platform::Core::LayerMask::Character) | (1 << Platform::Core::LayerMask::FlyingCharacter));
    EXPECT_EQ(CharacterBehaviour::CharacterHitLayerMask(), 1 << Platform::Core::LayerMask::CharacterHit);
}

}  // namespace
}  // namespace Orvik::Testing
