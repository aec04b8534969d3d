/*
 * Binds what the character select screen needs: its lazy, its parameter and the lobby selection
 * subject.
 */
#include "src/characters/CharacterSelectUIInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void CharacterSelectUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Points at the loader but shares ownership of the installer, so the installer, and with it
    // the loader reference, stays valid for as long as a copy of this pointer is held.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<AsyncLazy>(loader, characterSelectUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
    container.Bind<CharacterSelectUIParameter>().FromInstance(parameter).AsSingle();
    // One subject under both contracts: the detail screen emits, the list and the profile listen.
    container.Bind<Platform::Reactive::Subject<CharacterId>>().WithId(OnLobbyCharacterSelectId).FromInstance(onCharacterSelect).AsSingle();
    // The conversion to the base pointer keeps the same subject object, and the shared id pairs
    // the two bindings.
    container.Bind<Platform::Reactive::Observable<CharacterId>>()
        .WithId(OnLobbyCharacterSelectId)
        .FromInstance(std::shared_ptr<Platform::Reactive::Observable<CharacterId>>(onCharacterSelect))
        .AsSingle();
}

}  // namespace Orvik::Characters
