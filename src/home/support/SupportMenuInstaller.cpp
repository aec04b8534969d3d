/*
 * Delegates the whole binding to ScreenParts::BindFactory, passing the installer, the container
 * and the authored template reference.
 */
#include "src/home/support/SupportMenuInstaller.h"

#include "src/home/menu/ScreenParts.h"

namespace Orvik::Home {

void SupportMenuInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<AsyncFactory>(*this, container, supportMenuTemplateAssetReference);
}

}  // namespace Orvik::Home
