#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/characters/StoryInstaller.h"

namespace Orvik::Characters {

class StoryUIPresenter;

// The story scene's root: makes the story screen for the token's scenario as the main UI.
class StorySceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    StoryUIPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<StoryInstaller::StoryUIAsyncLazy> storyUIAsyncLazy;
    Platform::Core::Ref<StoryUIPresenter> presenter;
};

}  // namespace Orvik::Characters
