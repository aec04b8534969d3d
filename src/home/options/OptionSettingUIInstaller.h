#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Home {

// Binds the option settings screen's factory over the installer's own loader; the menu creates
// the screen through it.
class OptionSettingUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the option settings screen anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };

    OptionSettingUIInstaller() = default;
    OptionSettingUIInstaller(const OptionSettingUIInstaller& other)
        : AbstractRootUIInstaller(other), settingUITemplateAssetReference(other.settingUITemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference settingUITemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
