/*
 * Gives the realtime codec the range of valid numbers for three battle enumerations; a
 * specialization must be seen before the codec is first used with its enum, so users include this
 * header.
 */
#pragma once
#include <cstdint>

#include "platform/realtime/NetworkCodec.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRole.h"
#include "src/masterdata/FeedMessageMasterData.h"

// The enumerations the battle's messages and properties carry refuse numbers they do not name.
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::SharedModels::BattleResult> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    // A new enumerator above 5 needs this limit raised with it.
    static constexpr std::int32_t Max = 5;
};
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::SharedModels::PlayerRole> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 1;
};
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::MasterData::FeedMessageType> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 10;
};
