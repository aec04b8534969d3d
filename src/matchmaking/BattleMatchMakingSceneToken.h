#pragma once
#include <memory>

#include "src/app/ISceneLoadToken.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"

namespace Orvik {

// The matchmaking scene's argument.
class BattleMatchMakingSceneToken : public ISceneLoadToken {
public:
    std::shared_ptr<const BattleMatchMakingUIArg> Arg;
};

}  // namespace Orvik
