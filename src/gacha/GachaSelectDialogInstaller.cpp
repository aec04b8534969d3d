/*
 * Registers one shared select dialog factory, built from the authored template reference and this
 * installer's asset loader.
 */
#include "src/gacha/GachaSelectDialogInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/gacha/GachaSelectDialogArg.h"
#include "src/gacha/GachaSelectDialogAsyncFactory.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

void GachaSelectDialogInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Points at the loader but shares ownership of the installer, so the loader stays alive while
    // the factory holds this pointer.
    std::shared_ptr<AssetLoader> loader(shared_from_this(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<GachaSelectDialogAsyncFactory>(loader, gachaSelectDialogTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik
