#pragma once
#include "platform/assets/AssetReference.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Shop {

// Binds the login bonus screen's factory over this installer's loader. The lobby sequence makes
// each bonus's screen from the bonus's own template path instead.
class LoginBonusInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    Platform::Assets::AssetReference loginBonusTemplateAssetReference;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Shop
