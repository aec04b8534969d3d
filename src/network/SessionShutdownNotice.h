/*
 * Maps the session state at shutdown to the title and message to show, with an empty result
 * meaning that nothing is shown.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "src/network/OrvikNetworkState.h"
#include "src/strings/StringTableKey.h"

namespace Orvik::Network {

// The notice a battle scene shows when its network shuts down in a session state; a finished
// session shows none.
struct SessionShutdownNotice {
    StringTableKey title;
    StringTableKey message;

    // Errors are titled as such only for a session cut off while matchmaking or in game; retiring
    // and leaving count as a finished battle.
    static std::optional<SessionShutdownNotice> For(OrvikNetworkState state) {
        switch (state) {
            case OrvikNetworkState::MatchMaking: return SessionShutdownNotice{StringTableKey::Error, StringTableKey::FailedToStartBattle};
            case OrvikNetworkState::InGame: return SessionShutdownNotice{StringTableKey::Error, StringTableKey::LostBattleConnection};
            case OrvikNetworkState::Retired: return SessionShutdownNotice{StringTableKey::BattleFinished, StringTableKey::RetireBattle};
            case OrvikNetworkState::Leaved: return SessionShutdownNotice{StringTableKey::BattleFinished, StringTableKey::LeaveBattle};
            case OrvikNetworkState::Finished: return std::nullopt;
        }
        // A value without a case above throws, so an empty result stays reserved for Finished and
        // cannot hide an unhandled state.
        throw std::out_of_range("No shut-down notice for session state " + std::to_string(static_cast<std::int32_t>(state)));
    }
};

}  // namespace Orvik::Network
