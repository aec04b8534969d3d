#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::InAppPurchase {

// Binds the paid shop's screen and the birth year and month dialog, each made once and handed out
// while it lives, over the installer's own loader. It sits on the application context, so the
// header, the gacha, the lottery and the shop all open the one screen.
class InAppPurchaseInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference inAppPurchaseUITemplateAsset;
    Platform::Assets::AssetReference birthYearMonthInputDialogTemplateAsset;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::InAppPurchase
