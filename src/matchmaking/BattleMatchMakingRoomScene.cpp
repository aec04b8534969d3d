/*
 * Reads the scene's argument from its token and finishes preloading at once; a token that is
 * absent or of another kind is logged, yet preloading still completes.
 */
#include "src/matchmaking/BattleMatchMakingRoomScene.h"

#include "platform/core/Debug.h"

namespace Orvik {

const BattleMatchMakingRoomUIArg* BattleMatchMakingRoomScene::Arg() const {
    auto* token = dynamic_cast<const BattleMatchMakingRoomSceneToken*>(Token().get());
    return token ? &token->Arg() : nullptr;
}

Platform::Async::Task<> BattleMatchMakingRoomScene::Preload() {
    if (!Arg()) Platform::Core::Debug::LogError("[MatchRoom] The match room was opened without its token", this);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik
