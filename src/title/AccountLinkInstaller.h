#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Title {

// Binds the five account link dialogs' lazy holders (from this installer's loader), the
// AccountLinkService and, unless one is bound already, the PlayerRepository into the scene context
// of the title screen or the header's scope. The credential repository comes from the application context.
class AccountLinkInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference accountLinkDialogAssetReference;
    Platform::Assets::AssetReference dataTransferAttentionAssetReference;
    Platform::Assets::AssetReference dataTransferConfirmAssetReference;
    Platform::Assets::AssetReference backupAttentionAssetReference;
    Platform::Assets::AssetReference backupConfirmAssetReference;

    AccountLinkInstaller() = default;
    AccountLinkInstaller(const AccountLinkInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
    // Points the five references at the shipped templates' addresses.
    void UseShippedTemplates();
};

}  // namespace Orvik::Title
