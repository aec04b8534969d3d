/*
 * Binds what the character detail screen needs, then the screen's own lazy. The list parameter and
 * the selection subject are shared with the character select installer, so they are created here
 * only if the container has none yet.
 */
#include "src/characters/CharacterDetailInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "src/characters/CharacterSelectUIInstaller.h"
#include "src/characters/CharacterSelectUIParameter.h"
#include "src/characters/detail/CharacterDetailUIArg.h"
#include "src/data/CharacterId.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterDetailInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<CharacterSelectUIParameter>()) {
        container.Bind<CharacterSelectUIParameter>().FromInstance(std::make_shared<CharacterSelectUIParameter>()).AsSingle();
    }
    using Selection = Platform::Reactive::Subject<CharacterId>;
    // The subject is looked up and bound under the same id. A second subject would split
    // publishers from subscribers.
    if (!container.HasBinding<Selection>(CharacterSelectUIInstaller::OnLobbyCharacterSelectId)) {
        container.Bind<Selection>().WithId(CharacterSelectUIInstaller::OnLobbyCharacterSelectId).FromInstance(std::make_shared<Selection>()).AsSingle();
    }
    // This pointer addresses the loader but shares ownership of the installer, so the installer
    // stays alive as long as the lazy holds it. shared_from_this needs the installer to be owned
    // by a shared_ptr already.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<CharacterDetailUIAsyncLazy>(loader, characterDetailUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Characters
