/*
 * Registers the authored UI root and logs an error when the token is absent or foreign, yet still
 * completes.
 */
#include "src/battle/hud/BattleResultScene.h"

#include "platform/core/Debug.h"

namespace Orvik::Battle {

Platform::Async::Task<> BattleResultScene::Preload() {
    SetMainUI(mainUIRoot.get());
    if (!ResultToken()) Platform::Core::Debug::LogError("[BattleResult] The result scene was opened without its token", this);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Battle
