#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Shop {

// Binds the item history's factory over this installer's loader; the menu opens the screen with it.
class ItemHistoryInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference itemHistoryTemplateAsset;

    ItemHistoryInstaller() = default;
    ItemHistoryInstaller(const ItemHistoryInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Shop
