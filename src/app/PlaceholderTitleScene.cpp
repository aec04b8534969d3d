/*
 * Hands the authored UI root to the base class and logs both steps.
 */
#include "src/app/PlaceholderTitleScene.h"

#include "platform/core/Debug.h"

namespace Orvik {

Platform::Async::Task<> PlaceholderTitleScene::Preload() {
    // Set before the completed task is returned, so it is in place when preloading ends.
    SetMainUI(mainUIRoot);
    Platform::Core::Debug::Log("[Title] Waiting for the title screen; nothing to preload");
    return Platform::Async::CompletedTask();
}

void PlaceholderTitleScene::SceneReady() { Platform::Core::Debug::Log("[Title] First scene ready"); }

}  // namespace Orvik
