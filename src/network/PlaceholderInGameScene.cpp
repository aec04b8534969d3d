/*
 * Sets the main UI, then throws unless a stage token of the right kind is present.
 */
#include "src/network/PlaceholderInGameScene.h"

#include "platform/core/Debug.h"

namespace Orvik::Network {

Platform::Async::Task<> PlaceholderInGameScene::Preload() {
    SetMainUI(mainUIRoot);
    if (!StageToken()) throw std::invalid_argument("No token on stage loading");
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Network
