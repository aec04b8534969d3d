/*
 * Waits for the lazily made screen during preload, takes the presenter found inside it, and starts
 * its fade-in once the scene is ready. Inject has to run before Preload, which uses the lazy
 * without a null check.
 */
#include "src/matchmaking/battletop/BattleTopSceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/matchmaking/BattleTopUIAsyncLazy.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void BattleTopSceneRoot::Inject(Platform::DI::DiContainer& container) {
    battleTopUIAsyncLazy = container.Resolve<BattleTopUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> BattleTopSceneRoot::Preload() {
    Platform::Core::Ref<BattleTopSceneRoot> self(this);
    // The local copy keeps the lazy alive across the wait even if this root goes.
    auto lazy = battleTopUIAsyncLazy;
    auto get = lazy->Get();
    auto* ui = co_await get;
    // After the wait the root may be destroyed, so no member is touched before this check.
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The battle top screen was not made");
    SetMainUI(ui);
    presenter = ui->gameObject()->GetComponentInChildren<BattleTopPresenter>(true);
    if (!presenter) throw std::logic_error("The battle top screen has no BattleTopPresenter");
}

void BattleTopSceneRoot::SceneReady() {
    if (auto* p = presenter.get()) p->Show().Forget();
}

}  // namespace Orvik
