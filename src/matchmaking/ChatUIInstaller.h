#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// The chat installer of a scene: the lobby chat screen's lazy on this installer's loader, and the
// argument it is made with.
class ChatUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference chatUITemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
