#pragma once
#include "src/app/AbstractSceneRoot.h"

namespace Orvik {

// The root of the scene that stands at the title scene's address until the title screen exists:
// it becomes ready and says so, so that a normal start reaches a ready first scene.
class PlaceholderTitleScene : public AbstractSceneRoot {
public:
    Orvik::UI::UIRoot* mainUIRoot = nullptr;  // authored

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;
};

}  // namespace Orvik
