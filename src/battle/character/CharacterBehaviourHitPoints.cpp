// Hit points: the host's authoritative value, the shown value a peer may lower ahead of it, the
// damage entry points with their scaling, recovery and the killer's immortal power.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

// Scaled damage is rounded down on its own at every step.
std::int32_t ScaledDown(float scale, std::int32_t value) {
    // Floor at each step loses more than one combined scale would: 9 scaled twice by 0.75 gives 6
    // and then 4, while 9 scaled once by 0.5625 gives 5. Merging steps would therefore change the
    // damage dealt.
    return static_cast<std::int32_t>(std::floor(scale * static_cast<float>(value)));
}

// InState takes the states as plain integers, hence the conversion.
constexpr int HitPointsState(CharacterStateType type) { return static_cast<int>(type); }

}  // namespace

std::int32_t CharacterBehaviour::ActualHp() const { return hp.ActualValue.Value(); }

// Prediction on a peer: lowers the shown value alone and leaves the actual one to the host. No
// state is changed and no damage event is raised, since the host may yet decide otherwise.
void CharacterBehaviour::TakeGhostDamage(std::int32_t value) {
    if (IsDeadOrDying() || InState({HitPointsState(CharacterStateType::Escaped)})) return;
    std::int32_t d = ScaledDown(takingDamageCorrection.Scale(), value);
    if (IsPossessed()) d = ScaledDown(PossessedDamageRatio, d);
    hp.Value.SetValue(std::clamp(hp.Value.Value() - d, 0, std::max(maxHp, 0)));
    if (d > 0)
        if (auto* body = Body()) body->PlayDamageFlash();
}

std::int32_t CharacterBehaviour::TakeActualDamage(std::int32_t value) {
    if (IsDeadOrDying() || InState({HitPointsState(CharacterStateType::Escaped)})) return 0;
    // A hit breaks off these interruptible activities. It does so before the damage is applied, so
    // those who listen to the hit point change already find the character in its default state.
    if (InState({HitPointsState(CharacterStateType::Unlocking), HitPointsState(CharacterStateType::SelfHealing),
                 HitPointsState(CharacterStateType::Unboxing), HitPointsState(CharacterStateType::Healing),
                 HitPointsState(CharacterStateType::ApproachTerminal),
                 HitPointsState(CharacterStateType::ApproachTerminalAndInvokeActiveSkill)}))
        SetState(CharacterStateType::Default);
    if (IsPossessed()) value = ScaledDown(PossessedDamageRatio, value);
    return TakeActualDamageInternal(value);
}

void CharacterBehaviour::TakeTimeUpDamage(std::int32_t value) {
    if (IsDeadOrDying() || InState({HitPointsState(CharacterStateType::Escaped)})) return;
    // Skips what TakeActualDamage does first: running activities are not interrupted and
    // possession does not reduce the value. The damage correction still applies, inside the
    // internal call.
    TakeActualDamageInternal(value);
}

std::int32_t CharacterBehaviour::TakeActualDamageInternal(std::int32_t value) {
    std::int32_t actual = hp.ActualValue.Value();
    // The result is limited to what is left: a hit of 10 on 3 remaining hit points takes 3, and 3
    // is what is announced and returned.
    std::int32_t r = std::clamp(ScaledDown(takingDamageCorrection.Scale(), value), 0, std::max(actual, 0));
    hp.ActualValue.SetValue(actual - r);
    onDamageTaken.OnNext(r);
    // The flash plays only if the shown value was still higher. From 100, a predicted hit of 30
    // has already flashed and shown 70; when the actual value also reaches 70, nothing flashes
    // again.
    if (hp.ActualValue.Value() < hp.Value.Value()) {
        if (auto* body = Body()) body->PlayDamageFlash();
        hp.Value.SetValue(hp.ActualValue.Value());
    }
    return r;
}

void CharacterBehaviour::SetActualHp(std::int32_t value) {
    std::int32_t old = hp.ActualValue.Value();
    if (value < old) {
        hp.ActualValue.SetValue(value);
        // A shown value that is already lower is kept, so a prediction does not jump back up. With
        // 100 actual and 70 shown, setting 80 leaves 70 shown, while setting 60 lowers it to 60.
        if (hp.Value.Value() > value) hp.Value.SetValue(value);
        return;
    }
    hp.ActualValue.SetValue(value);
    if (old < value && hp.Value.Value() < value) hp.Value.SetValue(value);
}

void CharacterBehaviour::RecoverDamage(std::int32_t value) {
    if (InState({HitPointsState(CharacterStateType::Dead), HitPointsState(CharacterStateType::Escaped),
                 HitPointsState(CharacterStateType::Dying)}))
        return;
    // Capped at the maximum, and the shown value then follows the actual one, which drops any
    // prediction still pending. A dying character is turned away above; RestoreDying is the way
    // back for it.
    hp.ActualValue.SetValue(std::clamp(hp.ActualValue.Value() + value, 0, std::max(maxHp, 0)));
    hp.Value.SetValue(hp.ActualValue.Value());
    auto* body = Body();
    std::string from = body && body->gameObject() ? body->gameObject()->name() : std::string();
    Platform::Core::Debug::Log("HealingLog//CharacterBehaviour.RecoverDamage=>From:" + from + "=>val:" +
                                   std::to_string(value) + "=>hp:" + std::to_string(ActualHp()),
                               this);
}

void CharacterBehaviour::RestoreDying() {
    if (!IsDying()) return;
    hp.ActualValue.SetValue(
        std::clamp(hp.ActualValue.Value() + GameSetting::DyingCharacterRecoveryHp(), 0, std::max(maxHp, 0)));
    hp.Value.SetValue(hp.ActualValue.Value());
    // The state changes last, so whoever reacts to the return to the default state already reads
    // the recovered hit points.
    SetState(CharacterStateType::Default);
}

void CharacterBehaviour::PlayRecoveryEffect() { onPlayRecoveryEffect.OnNext(Unit{}); }

void CharacterBehaviour::ApplyLowHp(std::int32_t actualHp) {
    // The comparison is strict: with a line of 0.25 and a maximum of 100, 24 hit points are low
    // and 25 are not.
    isLowHp.SetValue(GameSetting::LowHpLine() * static_cast<float>(maxHp) > static_cast<float>(actualHp));
}

void CharacterBehaviour::AddImmortalPower(std::int32_t value) {
    float max = static_cast<float>(GameSetting::ImmortalPower().MaxValue());
    // The gain is kept as a fraction and not rounded, and the sum stops at the maximum.
    immortalPower.SetValue(std::min(immortalPower.Value() + ImmortalPowerUpRatio * static_cast<float>(value), max));
}

void CharacterBehaviour::ResetImmortalPower() { immortalPower.SetValue(0.0f); }

void CharacterBehaviour::ReplicateImmortalPower(float value) { immortalPower.SetValue(value); }

}  // namespace Orvik::Battle
