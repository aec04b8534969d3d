#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// Binds the factories of the single-draw and ten-draw result dialogs on this installer's loader,
// for the stage screen that places it.
class GachaResultDialogInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference gachaOneResultDialogTemplateAssetReference;
    Platform::Assets::AssetReference gachaTenResultDialogTemplateAssetReference;

    GachaResultDialogInstaller() = default;
    GachaResultDialogInstaller(const GachaResultDialogInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
