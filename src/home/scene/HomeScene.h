#pragma once
#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"

namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::Home {

class HomePresenter;

// The home scene's root: hands the home screen to the application as the scene's main UI.
class HomeScene : public AbstractSceneRoot {
public:
    // Authored.
    Platform::Core::Ref<HomePresenter> homePresenter;
    Platform::Core::Ref<UI::UIRoot> uiRoot;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;
};

}  // namespace Orvik::Home
