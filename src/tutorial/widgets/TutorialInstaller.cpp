#include "src/tutorial/widgets/TutorialInstaller.h"

namespace Orvik::Tutorial {

void TutorialInstaller::InstallBindings(Platform::DI::DiContainer&) {}

void TutorialInstaller::OnDestroy() { AssetLoader->Dispose(); }

}  // namespace Orvik::Tutorial
