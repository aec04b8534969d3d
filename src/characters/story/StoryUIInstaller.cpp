/*
 * Binds the lazy loader of the story view that the presenter awaits.
 */
#include "src/characters/StoryUIInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/characters/story/AdvStoryUIView.h"
#include "src/injection/InjectionExtension.h"

namespace Orvik::Characters {

void StoryUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The pointer leads to the asset loader but shares ownership of this installer, so whoever
    // holds it keeps the installer alive.
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(
        container, std::make_shared<AdvStoryUiViewAsyncLazy>(loader, advStoryUIViewTemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Characters
