#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Home {

// Binds the back window's factory, over this installer's loader, for the menu.
class BackWindowUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the back window anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };

    // Authored.
    Platform::Assets::AssetReference backWindowTemplateAssetReference;

    BackWindowUIInstaller() = default;
    BackWindowUIInstaller(const BackWindowUIInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
