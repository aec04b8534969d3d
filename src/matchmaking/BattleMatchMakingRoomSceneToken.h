#pragma once
#include <utility>

#include "src/app/ISceneLoadToken.h"
#include "src/matchmaking/BattleMatchMakingRoomUIArg.h"

namespace Orvik {

// The token with which the match room scene is opened.
class BattleMatchMakingRoomSceneToken : public ISceneLoadToken {
public:
    explicit BattleMatchMakingRoomSceneToken(BattleMatchMakingRoomUIArg arg) : arg_(std::move(arg)) {}
    const BattleMatchMakingRoomUIArg& Arg() const { return arg_; }

private:
    BattleMatchMakingRoomUIArg arg_;
};

}  // namespace Orvik
