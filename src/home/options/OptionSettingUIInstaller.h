#pragma once
#include "platform/assets/AssetReference.h"
#include "src/home/menu/OptionSettingUIAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// Binds the option settings screen's factory over the installer's own loader; the menu creates
// the screen through it.
class OptionSettingUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // The factory the menu takes.
    using AsyncFactory = OptionSettingUIAsyncFactory;

    OptionSettingUIInstaller() = default;
    OptionSettingUIInstaller(const OptionSettingUIInstaller& other)
        : AbstractRootUIInstaller(other), settingUITemplateAssetReference(other.settingUITemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference settingUITemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
