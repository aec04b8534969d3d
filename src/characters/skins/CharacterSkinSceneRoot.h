#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/characters/CharacterSkinInstaller.h"

namespace Orvik::Characters {

class CharacterSkinSelectUIPresenter;

// The skin scene's root: makes the skin select screen for the token's character as the main UI.
class CharacterSkinSceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    CharacterSkinSelectUIPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<CharacterSkinInstaller::CharacterSkinSelectUIAsyncLazy> characterSkinSelctUIAsyncLazy;
    Platform::Core::Ref<CharacterSkinSelectUIPresenter> presenter;
};

}  // namespace Orvik::Characters
