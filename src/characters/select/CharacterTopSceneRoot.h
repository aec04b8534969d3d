#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/characters/CharacterSelectUIInstaller.h"

namespace Orvik::Characters {

class CharacterSelectUIPresenter;

// The character top scene's root: the character list as the main UI.
class CharacterTopSceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    CharacterSelectUIPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<CharacterSelectUIInstaller::AsyncLazy> characterTopSelectUIAsyncLazy;
    Platform::Core::Ref<CharacterSelectUIPresenter> presenter;
};

}  // namespace Orvik::Characters
