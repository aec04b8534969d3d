/*
 * Binds the factory that creates the back window from its authored asset reference into the
 * container passed in.
 */
#include "src/home/menu/BackWindowUIInstaller.h"

#include "src/home/menu/ScreenParts.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

void BackWindowUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<AsyncFactory>(*this, container, backWindowTemplateAssetReference);
}

}  // namespace Orvik::Home
