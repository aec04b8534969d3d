#pragma once
#include "platform/assets/AssetReference.h"
#include "src/app/HeaderInstaller.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// On the header's template: what the header and the profile screen it opens resolve in the
// header's scope. The application object holds the header through `AsyncLazy`.
class HeaderInstaller : public UI::AbstractRootUIInstaller {
public:
    using AsyncLazy = Orvik::HeaderInstaller::AsyncLazy;

    static constexpr const char* TextInputDialogAssetReferenceId = "HeaderInstaller_TextInputDialogAssetReferenceId";

    // Authored.
    Platform::Assets::AssetReference textInputDialogAssetReference;
    Platform::Assets::AssetReference friendUIAssetReference;

    HeaderInstaller() = default;
    HeaderInstaller(const HeaderInstaller& other) = default;

    // In order: the text-input template under its id, the friend screen's factory, the player
    // repository and the player use case.
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
