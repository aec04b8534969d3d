#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// Binds the gacha select dialog's factory on this installer's loader, for the scene that places it.
class GachaSelectDialogInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference gachaSelectDialogTemplateAssetReference;

    GachaSelectDialogInstaller() = default;
    GachaSelectDialogInstaller(const GachaSelectDialogInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
