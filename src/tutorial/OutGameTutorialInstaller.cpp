/*
 * Registers OutGameTutorial as a single shared instance, so whoever resolves it from this
 * container gets the same object.
 */
#include "src/tutorial/OutGameTutorialInstaller.h"

#include "platform/di/DiContainer.h"
#include "src/tutorial/OutGameTutorial.h"

namespace Orvik::Tutorial {

void OutGameTutorialInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<OutGameTutorial>().AsSingle();
}

}  // namespace Orvik::Tutorial
