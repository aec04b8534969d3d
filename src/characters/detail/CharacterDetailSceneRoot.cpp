/*
 * Makes the detail screen during preloading and sets it as the scene's main UI. Inject has to run
 * first, because Preload dereferences the lazy resolved there. The scene's token picks the
 * character, and the presenter is then looked up inside the finished screen.
 */
#include "src/characters/detail/CharacterDetailSceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/characters/detail/CharacterDetailSceneToken.h"
#include "src/characters/detail/CharacterDetailUIArg.h"
#include "src/characters/detail/CharacterDetailUIPresenter.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterDetailSceneRoot::Inject(Platform::DI::DiContainer& container) {
    characterDetailUIAsyncLazy = container.Resolve<CharacterDetailInstaller::CharacterDetailUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> CharacterDetailSceneRoot::Preload() {
    Platform::Core::Ref<CharacterDetailSceneRoot> self(this);
    const auto* token = dynamic_cast<const CharacterDetailSceneToken*>(Token().get());
    // Another token, or none, shows the first survivor.
    CharacterDetailUIArg arg = token ? CharacterDetailUIArg(token->SelectedCharacterId, token->TabId) : CharacterDetailUIArg(CharacterId::Empty);
    // The local copy keeps the lazy alive across the wait even if this root is destroyed
    // meanwhile; the self check then ends the flow.
    auto lazy = characterDetailUIAsyncLazy;
    auto get = lazy->Get(arg);
    auto* ui = co_await get;
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The character detail screen was not made");
    SetMainUI(ui);
    presenter = ui->gameObject()->GetComponentInChildren<CharacterDetailUIPresenter>(true);
}

}  // namespace Orvik::Characters
