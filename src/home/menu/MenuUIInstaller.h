#pragma once
#include "platform/assets/AssetReference.h"
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Home {

// Binds the menu's factory, over this installer's loader, where the header resolves it.
class MenuUIInstaller : public UI::AbstractRootUIInstaller {
public:
    // Makes the menu screen anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };

    // Authored.
    Platform::Assets::AssetReference menuUITemplateAssetReference;

    MenuUIInstaller() = default;
    MenuUIInstaller(const MenuUIInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
