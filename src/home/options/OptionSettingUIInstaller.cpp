#include "src/home/options/OptionSettingUIInstaller.h"

namespace Orvik::Home {

void OptionSettingUIInstaller::InstallBindings(Platform::DI::DiContainer& container) { BindTemplateFactory<AsyncFactory>(container, settingUITemplateAssetReference); }

}  // namespace Orvik::Home
