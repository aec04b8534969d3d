#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Tutorial {

// The tutorial scene's installer: markers are made by the factory from the scene's template.
class BattleTutorialInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored.
    std::shared_ptr<Platform::Core::GameObject> markerTemplate;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Tutorial
