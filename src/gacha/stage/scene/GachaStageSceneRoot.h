#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/gacha/GachaStageInstaller.h"

namespace Orvik::Sound {
class GachaSoundPlayer;
}  // namespace Orvik::Sound

namespace Orvik::GachaStage {

// The gacha stage scene's root: loads the stage's sounds, then makes the stage screen for the
// token's draw as the main UI. The scene never enters the back history.
class GachaStageSceneRoot : public AbstractSceneRoot {
public:
    // Authored.
    Platform::Core::Ref<Sound::GachaSoundPlayer> soundPlayer;

    bool HistoryBackEnabled() const override { return false; }
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override {}

private:
    std::shared_ptr<GachaStageInstaller::MainUIAsyncLazy> mainUIAsyncLazy;
};

}  // namespace Orvik::GachaStage
