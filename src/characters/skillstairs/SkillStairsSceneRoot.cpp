/*
 * Prepares the scene's main UI during preloading. Injection must come first, since it resolves the
 * lazy factory that the preload awaits; the presenter is looked up only once the screen exists.
 */
#include "src/characters/skillstairs/SkillStairsSceneRoot.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/characters/skillstairs/SkillStairsPresenter.h"
#include "src/characters/skillstairs/SkillStairsSceneToken.h"
#include "src/characters/skillstairs/SkillStairsUIArg.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void SkillStairsSceneRoot::Inject(Platform::DI::DiContainer& container) {
    _characterSkillUIAsyncLazy = container.Resolve<SkillStairsInstaller::CharacterSkillUIAsyncLazy>();
    AbstractSceneRoot::Inject(container);
}

Platform::Async::Task<> SkillStairsSceneRoot::Preload() {
    Platform::Core::Ref<SkillStairsSceneRoot> self(this);
    const auto* token = dynamic_cast<const SkillStairsSceneToken*>(Token().get());
    // A missing token or one of another type gives the empty id, for which the presenter takes the
    // first listed character.
    SkillStairsUIArg arg(token ? token->SelectedCharacterId : CharacterId::Empty);
    auto lazy = _characterSkillUIAsyncLazy;
    auto get = lazy->Get(arg);
    auto* ui = co_await get;
    if (!self) co_return;
    if (!ui) throw std::runtime_error("The skill stairs screen was not made");
    SetMainUI(ui);
    // Passing true includes inactive objects in the search.
    presenter = ui->gameObject()->GetComponentInChildren<SkillStairsPresenter>(true);
}

}  // namespace Orvik::Characters
