#pragma once
#include <memory>

#include "src/app/AbstractSceneRoot.h"
#include "src/matchmaking/BattleMatchMakingRoomSceneToken.h"

namespace Orvik {

// The root of the match room scene until the room screen exists: it takes the room's token and is
// ready at once.
class BattleMatchMakingRoomScene : public AbstractSceneRoot {
public:
    // The token's argument; none before the token arrived or when it was of another kind.
    const BattleMatchMakingRoomUIArg* Arg() const;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}
};

}  // namespace Orvik
