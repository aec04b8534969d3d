/*
 * Preloads the skin select screen for the character named by the scene token and makes it the main
 * UI. The screen comes from a lazy factory resolved at injection, so Inject has to run before
 * Preload.
 */
#include "src/characters/skins/CharacterSkinSceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/characters/skins/CharacterSkinSceneToken.h"
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"
#include "src/characters/skins/CharacterSkinUIArg.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterSkinSceneRoot::Inject(Platform::DI::DiContainer& container) {
    characterSkinSelctUIAsyncLazy = container.Resolve<CharacterSkinInstaller::CharacterSkinSelectUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> CharacterSkinSceneRoot::Preload() {
    Platform::Core::Ref<CharacterSkinSceneRoot> self(this);
    const auto* token = dynamic_cast<const CharacterSkinSceneToken*>(Token().get());
    // Without a token of this type the id is empty, and the presenter then picks a character
    // itself.
    CharacterSkinUIArg arg(token ? token->SelectedCharacterId : CharacterId::Empty);
    // The local copy keeps the factory alive through the wait, even if this root is destroyed.
    auto lazy = characterSkinSelctUIAsyncLazy;
    auto get = lazy->Get(arg);
    auto* ui = co_await get;
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The skin select screen was not made");
    SetMainUI(ui);
    presenter = ui->gameObject()->GetComponentInChildren<CharacterSkinSelectUIPresenter>(true);
}

}  // namespace Orvik::Characters
