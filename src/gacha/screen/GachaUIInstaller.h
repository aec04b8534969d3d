#pragma once
#include "platform/di/Installer.h"

namespace Orvik {

// The gacha screen's installer: everything the screen needs comes from the scene and the
// application, so it binds nothing of its own.
class GachaUIInstaller : public Platform::DI::MonoInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer&) override {}
};

}  // namespace Orvik
