/*
 * Binds the authored context value, wrapped in a class instance the presenter resolves, so that it
 * learns which main scene it stands behind.
 */
#include "src/home/background/HomeBackGroundSceneInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace Orvik::Home {

void HomeBackGroundSceneInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<HomeBackGroundPresenterContextSceneBinding>()
        .FromInstance(std::make_shared<HomeBackGroundPresenterContextSceneBinding>(HomeBackGroundPresenterContextSceneBinding{contextScene}))
        .AsCached();
}

}  // namespace Orvik::Home
