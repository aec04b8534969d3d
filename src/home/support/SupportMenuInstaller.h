#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Home {

// Binds the support menu's factory over the installer's own loader; the menu creates the screen
// through it.
class SupportMenuInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the support menu anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };

    SupportMenuInstaller() = default;
    SupportMenuInstaller(const SupportMenuInstaller& other)
        : AbstractRootUIInstaller(other), supportMenuTemplateAssetReference(other.supportMenuTemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference supportMenuTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
