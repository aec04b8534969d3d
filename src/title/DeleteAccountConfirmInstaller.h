#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Title {

// Binds the scene's one deletion-confirmation factory over the installer's own loader.
class DeleteAccountConfirmInstaller : public UI::AbstractRootUIInstaller {
public:
    DeleteAccountConfirmInstaller() = default;
    DeleteAccountConfirmInstaller(const DeleteAccountConfirmInstaller& other)
        : AbstractRootUIInstaller(other),
          deleteAccountConfirmDialogTemplateAssetReference(other.deleteAccountConfirmDialogTemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference deleteAccountConfirmDialogTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Title
