#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// Binds the item list's factory (ItemListAsyncFactory) over the installer's own loader; the menu
// creates the screen through it.
class ItemListInstaller : public UI::AbstractRootUIInstaller {
public:
    ItemListInstaller() = default;
    ItemListInstaller(const ItemListInstaller& other)
        : AbstractRootUIInstaller(other), itemListTemplateAssetReference(other.itemListTemplateAssetReference) {}

    // Authored.
    Platform::Assets::AssetReference itemListTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
