/*
 * Binds the factory that creates the menu screen from its authored asset reference into the given
 * container.
 */
#include "src/home/menu/MenuUIInstaller.h"

#include "src/home/menu/ScreenParts.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

void MenuUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<AsyncFactory>(*this, container, menuUITemplateAssetReference);
}

}  // namespace Orvik::Home
