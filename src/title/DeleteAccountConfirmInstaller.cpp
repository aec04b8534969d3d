#include "src/title/DeleteAccountConfirmInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/title/DeleteAccountConfirmAsyncFactory.h"

namespace Orvik::Title {

void DeleteAccountConfirmInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The installer owns the loader and disposes it with its object; the factory only shares it.
    std::shared_ptr<AssetLoader> loader(std::shared_ptr<void>(), &GetAssetLoader());
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<DeleteAccountConfirmAsyncFactory>(loader, deleteAccountConfirmDialogTemplateAssetReference))
        .AsSingle();
}

}  // namespace Orvik::Title
