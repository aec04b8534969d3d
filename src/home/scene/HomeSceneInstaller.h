#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// The home scene's bindings, each single in the scene's container: the background's role channel,
// the visit's lobby sequence and the factories of the achievements screen, the present box and
// the streaming dialog, all three on this installer's asset loader.
class HomeSceneInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference achievementUITemplateAssetReference;
    Platform::Assets::AssetReference presentBoxUITemplateAssetReference;
    Platform::Assets::AssetReference streamSelectDialogTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
