/*
 * Binds the skill stairs screen's lazy on the installer's own loader, which OnDestroy disposes.
 */
#include "src/characters/SkillStairsInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void SkillStairsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Shares ownership of the installer while pointing at its loader; the unique_ptr stays the
    // loader's only deleter.
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<CharacterSkillUIAsyncLazy>(loader, characterSkillUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Characters
