/*
 * Hands the authored template reference to the shared binding helper, which registers the screen's
 * factory in the container.
 */
#include "src/home/options/OptionSettingUIInstaller.h"

#include "src/home/menu/ScreenParts.h"

namespace Orvik::Home {

void OptionSettingUIInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ScreenParts::BindFactory<AsyncFactory>(*this, container, settingUITemplateAssetReference);
}

}  // namespace Orvik::Home
