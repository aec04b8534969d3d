#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Shop {

// Binds the reward confirmation dialog's factory on this installer's loader.
class RewardConfirmationDialogInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference rewardConfirmationDialogTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Shop
