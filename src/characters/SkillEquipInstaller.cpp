#include "src/characters/SkillEquipInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void SkillEquipInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The factory and every screen it made go with this installer's loader.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<SkillEquipUIAsyncFactory>(loader, skillEquipUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Characters
