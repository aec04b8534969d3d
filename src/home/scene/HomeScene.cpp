/*
 * Starts the home screen's Show without waiting for it once the scene is ready, then hands over
 * the UI root; there is nothing to preload.
 */
#include "src/home/scene/HomeScene.h"

#include "src/home/scene/HomePresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

void HomeScene::RemapReferences(const Platform::Core::CloneMap& map) {
    homePresenter = map.Map(homePresenter.get());
    uiRoot = map.Map(uiRoot.get());
}

Platform::Async::Task<> HomeScene::Preload() { co_return; }

void HomeScene::SceneReady() {
    if (auto* presenter = homePresenter.get()) presenter->Show().Forget();
    SetMainUI(uiRoot.get());
}

}  // namespace Orvik::Home
