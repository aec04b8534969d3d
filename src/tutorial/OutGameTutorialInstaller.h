#pragma once
#include "platform/di/Installer.h"

namespace Orvik::Tutorial {

// Binds the application's one OutGameTutorial.
class OutGameTutorialInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Tutorial
