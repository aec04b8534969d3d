/*
 * Resolves the lazy story screen during injection, then awaits it in Preload with the token's
 * scenario, makes it the main UI and keeps its presenter.
 */
#include "src/characters/story/StorySceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/characters/story/StorySceneToken.h"
#include "src/characters/story/StoryUIArg.h"
#include "src/characters/story/StoryUIPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void StorySceneRoot::Inject(Platform::DI::DiContainer& container) {
    storyUIAsyncLazy = container.Resolve<StoryInstaller::StoryUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> StorySceneRoot::Preload() {
    Platform::Core::Ref<StorySceneRoot> self(this);
    // No token, or one of another type, gives a null scenario; the screen then has nothing to mark
    // read.
    const auto* token = dynamic_cast<const StorySceneToken*>(Token().get());
    StoryUIArg arg(token ? token->ScenarioModel : nullptr);
    auto lazy = storyUIAsyncLazy;
    auto get = lazy->Get(arg);
    auto* ui = co_await get;
    // The root may be gone after the wait, so no member is touched before this check.
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The story screen was not made");
    SetMainUI(ui);
    presenter = ui->gameObject()->GetComponentInChildren<StoryUIPresenter>(true);
}

}  // namespace Orvik::Characters
