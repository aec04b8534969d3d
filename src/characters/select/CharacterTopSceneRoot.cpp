/*
 * Resolves the lazily built character select screen, awaits it in Preload, installs it as the
 * scene's main UI and keeps its presenter.
 */
#include "src/characters/select/CharacterTopSceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/characters/select/CharacterSelectUIPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterTopSceneRoot::Inject(Platform::DI::DiContainer& container) {
    characterTopSelectUIAsyncLazy = container.Resolve<CharacterSelectUIInstaller::AsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> CharacterTopSceneRoot::Preload() {
    Platform::Core::Ref<CharacterTopSceneRoot> self(this);
    auto lazy = characterTopSelectUIAsyncLazy;
    auto get = lazy->Get();
    auto* ui = co_await get;
    if (!self) co_return;
    // Fails the preload here, since a scene without its main UI could not go on and ui is
    // dereferenced below.
    if (!ui) throw std::runtime_error("The character select screen was not made");
    SetMainUI(ui);
    presenter = ui->gameObject()->GetComponentInChildren<CharacterSelectUIPresenter>(true);
}

}  // namespace Orvik::Characters
