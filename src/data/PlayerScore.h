/*
 * Holds plain counters for one player in one battle, together with the player's connection state,
 * and declares their JSON conversion.
 */
#pragma once
#include <cstdint>

#include "src/data/BattleResult.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// The host's per-battle counters of one player.
struct PlayerScore {
    std::int32_t AttackCount = 0;
    std::int32_t FatalAttackCount = 0;
    std::int32_t ActiveSkillInvokeCount = 0;
    std::int32_t TakenDamage = 0;
    // The one fractional figure here; the other amounts and counts are whole numbers.
    float UnlockAmount = 0.0f;
    std::int32_t HealCount = 0;
    std::int32_t HealDyingSurvivorCount = 0;
    std::int32_t UnlockCount = 0;
    std::int32_t MedicalKitCount = 0;
    std::int32_t KillerFatalAttackCount = 0;
    std::int32_t ImmortalKillerFatalAttackCount = 0;
    std::int32_t ImmortalKillerTransitionCount = 0;
    std::int32_t SensingCount = 0;
    std::int32_t SensingSuccessCount = 0;
    std::int32_t PsychokinesisCount = 0;
    // A score that nobody has filled in counts as Playing, with every counter at zero.
    PlayerConnectionState State = PlayerConnectionState::Playing;
};

void ReadJson(const Json::Reader& in, PlayerScore& value);
void WriteJson(const Json::Writer& out, const PlayerScore& value);

}  // namespace Orvik::SharedModels
