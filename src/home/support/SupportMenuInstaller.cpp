#include "src/home/support/SupportMenuInstaller.h"

namespace Orvik::Home {

void SupportMenuInstaller::InstallBindings(Platform::DI::DiContainer& container) { BindTemplateFactory<AsyncFactory>(container, supportMenuTemplateAssetReference); }

}  // namespace Orvik::Home
