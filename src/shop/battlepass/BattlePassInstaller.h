#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik {

// On the header: the battle pass screen's lazy, its two dialogs' factories and the one purchase
// controller they share, so a purchase in a dialog reaches the screen.
class BattlePassInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference battlePassUITemplateAsset;
    Platform::Assets::AssetReference premiumRewardListTemplateAsset;
    Platform::Assets::AssetReference purchaseLevelTemplateAsset;

    BattlePassInstaller() = default;
    BattlePassInstaller(const BattlePassInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
