#pragma once
#include "platform/assets/AssetReference.h"
#include "src/home/menu/SupportMenuAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// Binds the support menu's factory over the installer's own loader; the menu creates the screen
// through it.
class SupportMenuInstaller : public UI::AbstractRootUIInstaller {
public:
    // The factory the menu takes.
    using AsyncFactory = SupportMenuAsyncFactory;

    SupportMenuInstaller() = default;
    SupportMenuInstaller(const SupportMenuInstaller& other)
        : AbstractRootUIInstaller(other), supportMenuTemplateAssetReference(other.supportMenuTemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference supportMenuTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
