#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/gacha/screen/GachaInstaller.h"

namespace Orvik {

class GachaUIPresenter;

// The gacha scene's root: makes the gacha screen for the token's lottery and makes it the main UI
// once its start-up has ended.
class GachaSceneRoot : public AbstractSceneRoot {
public:
    // True without a gacha token; else the token's wish.
    bool HistoryBackEnabled() const override;
    void Inject(Platform::DI::DiContainer& container) override;

    // Found in the screen after preloading.
    GachaUIPresenter* Presenter() const { return presenter.get(); }

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<GachaInstaller::GachaUIAsyncLazy> gachaUIAsyncLazy;
    Platform::Core::Ref<GachaUIPresenter> presenter;
};

}  // namespace Orvik
