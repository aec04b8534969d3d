#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"

namespace Orvik {

class BattleTopPresenter;
class BattleTopUIAsyncLazy;

// The battle top scene's root: makes the screen as the scene's main UI and fades it in when ready.
class BattleTopSceneRoot : public AbstractSceneRoot {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    BattleTopPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;

private:
    std::shared_ptr<BattleTopUIAsyncLazy> battleTopUIAsyncLazy;
    Platform::Core::Ref<BattleTopPresenter> presenter;
};

}  // namespace Orvik
