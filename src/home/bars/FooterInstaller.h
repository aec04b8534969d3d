#pragma once
#include "platform/assets/AssetReference.h"
#include "src/app/HeaderInstaller.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// On the footer's template: what the footer resolves in its own scope. The application object
// holds the footer through `AsyncLazy`.
class FooterInstaller : public UI::AbstractRootUIInstaller {
public:
    using AsyncLazy = Orvik::FooterInstaller::AsyncLazy;

    static constexpr const char* BattleSelectDialogAssetReferenceId = "FooterInstaller_BattleSelectDialogAssetReferenceId";

    // Authored.
    Platform::Assets::AssetReference battleSelectDialogAssetReference;

    FooterInstaller() = default;
    FooterInstaller(const FooterInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
