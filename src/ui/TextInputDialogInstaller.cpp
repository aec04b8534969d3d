/*
 * Gives its container a cached factory that shares the installer's asset loader, and disposes of
 * that loader when the installer is destroyed.
 */
#include "src/ui/TextInputDialogInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/injection/InjectionExtension.h"
#include "src/ui/TextInputDialogFactory.h"

namespace Orvik::UI {

void TextInputDialogInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container, std::make_shared<TextInputDialogFactory>(AssetLoader, textInputDialogAssetReference))
        .AsCached();
}

void TextInputDialogInstaller::OnDestroy() { AssetLoader->Dispose(); }

}  // namespace Orvik::UI
