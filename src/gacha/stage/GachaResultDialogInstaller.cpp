/*
 * Makes the two result dialog factories, one per authored template reference, and binds each as
 * single in the container; both load through this installer's loader.
 */
#include "src/gacha/stage/GachaResultDialogInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/gacha/GachaOneResultDialogAsyncFactory.h"
#include "src/gacha/GachaTenResultDialogAsyncFactory.h"
#include "src/gacha/stage/GachaResultDialogArg.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void GachaResultDialogInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Points at the loader but shares ownership of the installer, so the installer lives as long
    // as a factory holds this pointer.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<GachaOneResultDialogAsyncFactory>(loader, gachaOneResultDialogTemplateAssetReference))
        .AsSingle();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<GachaTenResultDialogAsyncFactory>(loader, gachaTenResultDialogTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik
