#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// The battle scene's twelve services. Each is made eagerly, once, from its template on a new object
// under the installer, and bound to its own type; the spectator watcher is bound through its
// factory, which makes nothing until asked. A service without a template is left out. Built into
// the presenter's library: it names services of the HUD folders, which sit above the world.
class InGameInstaller : public Platform::DI::MonoInstaller {
public:
    using Template = std::shared_ptr<const Platform::Core::GameObject>;

    InGameInstaller() = default;
    InGameInstaller(const InGameInstaller& other) = default;

    // Authored, in binding order.
    Template cinematicsPlayerTemplate;
    Template metaRepositoryTemplate;
    Template cameraOrganizerTemplate;
    Template ambiencePlayerTemplate;
    Template gameEnvironmentTemplate;
    Template characterWatcherTemplate;
    Template hitEffectRepositoryTemplate;
    Template feedMessageRepositoryTemplate;
    Template feedMessageOrganizerTemplate;
    Template sphereLerpControllerTemplate;
    Template inputSystemTemplate;
    Template inGameStringTableTemplate;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Battle
