/*
 * Keeps one player's running totals and turns them into a score record on request. Callers add to
 * the public counters directly, and ToPlayerScore reads them without resetting, so it can be
 * called more than once. The counters do not affect one another.
 */
#pragma once
#include <cstdint>

#include "src/data/BattleResult.h"
#include "src/data/PlayerScore.h"

namespace Orvik::Network {

// A battle counter of whole numbers.
class IntScore {
public:
    // Adds 3 and then 4 to reach 7; a negative value lowers the total.
    void Add(std::int32_t value) { value_ += value; }
    std::int32_t Value() const { return value_; }

private:
    std::int32_t value_ = 0;
};

// A battle counter of fractions.
class FloatScore {
public:
    // Sums in single precision, so the total is subject to float rounding.
    void Add(float value) { value_ += value; }
    float Value() const { return value_; }

private:
    float value_ = 0.0f;
};

// The host's battle counters of one player, all zero at first.
class PlayerScoreRecorder {
public:
    IntScore AttackCount;
    IntScore FatalAttackCount;
    IntScore ActiveSkillInvokeCount;
    IntScore TakenDamage;
    FloatScore UnlockAmount;
    IntScore HealCount;
    IntScore HealDyingSurvivorCount;
    IntScore UnlockCount;
    IntScore MedicalKitCount;
    IntScore KillerFatalAttackCount;
    IntScore ImmortalKillerFatalAttackCount;
    IntScore ImmortalKillerTransitionCount;
    IntScore SensingCount;
    IntScore SensingSuccessCount;
    IntScore PsychokinesisCount;
    // Assigned rather than added up: the last value written is the one reported.
    SharedModels::PlayerConnectionState State = SharedModels::PlayerConnectionState::Playing;

    // Returns a separate copy, so later additions do not reach a score already handed out. The
    // fields are matched by hand: a counter added above must be copied here as well, or the score
    // will not carry it.
    SharedModels::PlayerScore ToPlayerScore() const {
        SharedModels::PlayerScore score;
        score.AttackCount = AttackCount.Value();
        score.FatalAttackCount = FatalAttackCount.Value();
        score.ActiveSkillInvokeCount = ActiveSkillInvokeCount.Value();
        score.TakenDamage = TakenDamage.Value();
        score.UnlockAmount = UnlockAmount.Value();
        score.HealCount = HealCount.Value();
        score.HealDyingSurvivorCount = HealDyingSurvivorCount.Value();
        score.UnlockCount = UnlockCount.Value();
        score.MedicalKitCount = MedicalKitCount.Value();
        score.KillerFatalAttackCount = KillerFatalAttackCount.Value();
        score.ImmortalKillerFatalAttackCount = ImmortalKillerFatalAttackCount.Value();
        score.ImmortalKillerTransitionCount = ImmortalKillerTransitionCount.Value();
        score.SensingCount = SensingCount.Value();
        score.SensingSuccessCount = SensingSuccessCount.Value();
        score.PsychokinesisCount = PsychokinesisCount.Value();
        score.State = State;
        return score;
    }
};

}  // namespace Orvik::Network
