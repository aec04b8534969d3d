#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Network {

// A peer's own state of its battle session; it decides what the player is told when the network
// shuts down.
enum class OrvikNetworkState : std::int32_t { MatchMaking = 0, InGame = 1, Retired = 2, Finished = 3, Leaved = 4 };

constexpr auto EnumEntries(OrvikNetworkState) {
    using enum OrvikNetworkState;
    return std::to_array<EnumEntry<OrvikNetworkState>>(
        {{MatchMaking, "MatchMaking"}, {InGame, "InGame"}, {Retired, "Retired"}, {Finished, "Finished"}, {Leaved, "Leaved"}});
}

}  // namespace Orvik::Network
