#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/characters/SkillStairsInstaller.h"

namespace Orvik::Characters {

class SkillStairsPresenter;

// The skill stairs scene's root: makes the screen for the token's character as the main UI.
class SkillStairsSceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    SkillStairsPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<SkillStairsInstaller::CharacterSkillUIAsyncLazy> _characterSkillUIAsyncLazy;
    Platform::Core::Ref<SkillStairsPresenter> presenter;
};

}  // namespace Orvik::Characters
