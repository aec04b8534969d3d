/*
 * Resolves the screen's lazy on injection, then preloads by making the screen, waiting for its
 * presenter's start-up signal and handing it over as the main UI. The presenter sends that signal
 * even with no lottery to show, so preloading still ends.
 */
#include "src/gacha/screen/GachaSceneRoot.h"

#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/gacha/GachaSceneToken.h"
#include "src/gacha/GachaUIArg.h"
#include "src/gacha/screen/GachaUIPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

bool GachaSceneRoot::HistoryBackEnabled() const {
    const auto* token = dynamic_cast<const GachaSceneToken*>(Token().get());
    return token ? token->IsHistoryBackEnabled : true;
}

void GachaSceneRoot::Inject(Platform::DI::DiContainer& container) {
    gachaUIAsyncLazy = container.Resolve<GachaInstaller::GachaUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> GachaSceneRoot::Preload() {
    Platform::Core::Ref<GachaSceneRoot> self(this);
    const auto* token = dynamic_cast<const GachaSceneToken*>(Token().get());
    GachaUIArg arg(token ? token->SelectLotteryId : std::string());
    auto lazy = gachaUIAsyncLazy;
    auto get = lazy->Get(arg);
    auto* ui = co_await get;
    // The wait may outlive this root, so the reference is checked before a member is touched.
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The gacha screen was not made");
    Platform::Core::Ref<UI::UIRoot> screen(ui);
    auto* found = ui->gameObject()->GetComponentInChildren<GachaUIPresenter>(true);
    if (!found) throw std::runtime_error("The gacha screen has no presenter");
    presenter = found;
    auto started = found->OnStarted().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    co_await started;
    // Either the root or the screen can be destroyed during the start-up, and a dead screen must
    // not become the main UI.
    if (!self || !screen) co_return;
    SetMainUI(screen.get());
}

}  // namespace Orvik
