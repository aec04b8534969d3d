#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// The battle top scene's bindings, single each: the background's role channel and the screen's lazy
// on this installer's loader. The ranking dialog's factory is bound here too unless a parent scope
// already has one.
class BattleTopUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference battleTopUITemplateAssetReference;
    Platform::Assets::AssetReference rankingUITemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
