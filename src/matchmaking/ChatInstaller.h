#pragma once
#include "platform/assets/AssetReference.h"
#include "src/matchmaking/ChatUIArg.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// A hosting screen's chat: the overlay's lazy on this installer's own loader, and the argument the
// overlay is made with. The loader goes with the installer.
class ChatInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference chatUITemplateAssetReference;
    ChatUIArg chatUIArg;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
