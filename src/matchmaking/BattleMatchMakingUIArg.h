#pragma once

namespace Orvik {

// What the matchmaking screen opens with (queue, role, stage). The screen itself is not built yet;
// the battle-team session keeps the last one and the result scene hands it back unchanged.
class BattleMatchMakingUIArg {
public:
    virtual ~BattleMatchMakingUIArg() = default;
};

}  // namespace Orvik
