/*
 * Binds the draw's services and the lazily made gacha screen into the scene's container.
 */
#include "src/gacha/screen/GachaInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/gacha/GachaStageInstaller.h"
#include "src/gacha/GachaUIArg.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void GachaInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    GachaStage::GachaStageInstaller::BindDraw(container);
    // The pointer shares the installer's ownership while addressing its loader, so the lazy keeps
    // the installer alive as long as it can load.
    std::shared_ptr<Orvik::AssetLoader> loader(shared_from_this(), assetLoader.get());
    InjectionExtension::BindTemplateAssetReferenceLazyInstance(container,
                                                               std::make_shared<GachaUIAsyncLazy>(loader, shopUITemplateAssetReference))
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik
