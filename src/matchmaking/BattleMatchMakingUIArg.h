#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/data/PlayerRole.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik {

// What the matchmaking screen opens with. Passed on by reference: the screen hands the very object
// to the team controller, which keeps it as the team's current matchmaking argument.
class BattleMatchMakingUIArg {
public:
    virtual ~BattleMatchMakingUIArg() = default;

    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
    std::shared_ptr<const MatchMakingQueue> Queue;
    // Absent: the host picks the stage.
    std::optional<std::string> StageId;
    std::int32_t StageVariation = 0;
};

}  // namespace Orvik
