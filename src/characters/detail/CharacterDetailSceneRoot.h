#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/characters/CharacterDetailInstaller.h"

namespace Orvik::Characters {

class CharacterDetailUIPresenter;

// The character detail scene's root: the detail screen for the token's character as the main UI.
class CharacterDetailSceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    CharacterDetailUIPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<CharacterDetailInstaller::CharacterDetailUIAsyncLazy> characterDetailUIAsyncLazy;
    Platform::Core::Ref<CharacterDetailUIPresenter> presenter;
};

}  // namespace Orvik::Characters
