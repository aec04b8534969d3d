#pragma once
#include <cstdint>

#include "platform/realtime/NetworkCodec.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/EmergencyCheckResult.h"
#include "src/sound/VoiceId.h"

// The enumerations a character's calls carry refuse numbers they do not name.
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::Battle::CharacterStateType> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    // LostConnection (20) is shown by the HUD only, never a state to change to.
    static constexpr std::int32_t Max = 19;
};
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::Battle::EmergencyCheckResult> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 2;
};
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::Sound::VoiceId> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 56;
};
