/*
 * Loads the stage's sound effects, then makes the stage screen from the scene's token and sets it
 * as the main UI. Inject must come before Preload, which uses the lazy resolved there.
 */
#include "src/gacha/stage/scene/GachaStageSceneRoot.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "src/gacha/stage/GachaStageSceneToken.h"
#include "src/gacha/stage/GachaStageUIArg.h"
#include "src/sound/gacha/GachaSoundPlayer.h"
#include "src/ui/UIRoot.h"

namespace Orvik::GachaStage {

void GachaStageSceneRoot::Inject(Platform::DI::DiContainer& container) {
    mainUIAsyncLazy = container.Resolve<GachaStageInstaller::MainUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> GachaStageSceneRoot::Preload() {
    // Checked after each wait, because the scene may be gone by the time the coroutine resumes.
    Platform::Core::Ref<GachaStageSceneRoot> self(this);
    if (auto* player = soundPlayer.get()) {
        auto load = player->LoadAllSoundEffect();
        co_await load;
        if (!self) co_return;
    }
    auto token = std::dynamic_pointer_cast<GachaStageSceneToken>(Token());
    // The local copy keeps the lazy alive during the wait.
    auto lazy = mainUIAsyncLazy;
    auto get = lazy->Get(GachaStageUIArg(std::move(token)));
    auto* ui = co_await get;
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The gacha stage screen was not made");
    SetMainUI(ui);
}

}  // namespace Orvik::GachaStage
