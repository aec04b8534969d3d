/*
 * Registers the story UI template with the container as a single, non-lazy binding whose loader is
 * borrowed from this installer.
 */
#include "src/characters/StoryInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/characters/story/StoryUIArg.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Characters {

void StoryInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Aliasing constructor: the pointer leads to the loader but shares ownership of the installer,
    // so the installer stays alive as long as something holds this loader.
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container,
                                                               std::make_shared<StoryUIAsyncLazy>(loader, storyUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Characters
