#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Realtime {

// A player of a session as every peer numbers it: the raw index is above 0 for a player; its player
// id is the raw index minus 1. The default (raw index 0) names nobody.
struct PlayerRef {
    std::int32_t RawIndex = 0;

    static constexpr PlayerRef None() { return PlayerRef{}; }
    static constexpr PlayerRef FromIndex(std::int32_t playerId) { return PlayerRef{playerId + 1}; }

    constexpr bool IsValid() const { return RawIndex > 0; }
    constexpr std::int32_t PlayerId() const { return RawIndex - 1; }

    friend constexpr bool operator==(PlayerRef, PlayerRef) = default;
    friend constexpr auto operator<=>(PlayerRef, PlayerRef) = default;

    // "[Player:3]", or "[Player:None]".
    std::string ToString() const {
        return IsValid() ? "[Player:" + std::to_string(PlayerId()) + "]" : std::string("[Player:None]");
    }
};

}  // namespace Platform::Realtime

template <>
struct std::hash<Platform::Realtime::PlayerRef> {
    std::size_t operator()(Platform::Realtime::PlayerRef p) const noexcept { return std::hash<std::int32_t>()(p.RawIndex); }
};
