#pragma once
#include <memory>

#include "platform/di/Installer.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// The battle scene's services. Each is made eagerly, once, from its template on a new object under
// the installer, and bound to its own type; the spectator watcher is bound through its factory,
// which makes nothing until asked. A service without a template is left out. The cinematics
// player, the feed-message repository, the sphere lerp controller and the input system take their
// places (first, after the hit effects, after that, before the string table) when they exist.
class InGameInstaller : public Platform::DI::MonoInstaller {
public:
    using Template = std::shared_ptr<const Platform::Core::GameObject>;

    InGameInstaller() = default;
    InGameInstaller(const InGameInstaller& other) = default;

    // Authored, in binding order.
    Template metaRepositoryTemplate;
    Template cameraOrganizerTemplate;
    Template ambiencePlayerTemplate;
    Template gameEnvironmentTemplate;
    Template characterWatcherTemplate;
    Template hitEffectRepositoryTemplate;
    Template feedMessageOrganizerTemplate;
    Template inGameStringTableTemplate;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Battle
