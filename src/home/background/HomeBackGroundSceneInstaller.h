#pragma once
#include "src/home/background/HomeBackGroundPresenterContextScene.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::Home {

// The background scene's installer: binds which main scene it stands behind.
class HomeBackGroundSceneInstaller : public UI::AbstractRootUIInstaller {
public:
    // Authored.
    HomeBackGroundPresenterContextScene contextScene = HomeBackGroundPresenterContextScene::Default;

    HomeBackGroundSceneInstaller() = default;
    HomeBackGroundSceneInstaller(const HomeBackGroundSceneInstaller& other) = default;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
