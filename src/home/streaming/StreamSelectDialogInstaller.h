#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// Binds a StreamSelectDialogAsyncFactory over this installer's loader, for the scene that places it.
class StreamSelectDialogInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference streamSelectDialogTemplateAssetReference;

    StreamSelectDialogInstaller() = default;
    StreamSelectDialogInstaller(const StreamSelectDialogInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
