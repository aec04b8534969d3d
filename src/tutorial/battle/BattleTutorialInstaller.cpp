/*
 * Registers one marker factory, built from the authored template and bound as a ready instance, so
 * those who resolve it share it.
 */
#include "src/tutorial/battle/BattleTutorialInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/tutorial/battle/BattleTutorialMarkerFactory.h"

namespace Orvik::Tutorial {

void BattleTutorialInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<BattleTutorialMarkerFactory>()
        .FromInstance(std::make_shared<BattleTutorialMarkerFactory>(markerTemplate))
        .AsCached();
}

}  // namespace Orvik::Tutorial
