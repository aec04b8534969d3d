#pragma once
#include <memory>

#include "platform/di/Installer.h"
#include "platform/reactive/Subjects.h"
#include "src/home/events/NavigationEventId.h"

namespace Orvik::Home {

// Binds the navigation stream "VoiceNavigationEventId" as subject and as stream. The subject is
// the class's, one per process, so every container that installs this hands out the same one.
class NavigationEventInstaller : public Platform::DI::Installer {
public:
    static constexpr const char* VoiceNavigationEventId = "VoiceNavigationEventId";

    void InstallBindings(Platform::DI::DiContainer& container) override;

    static const std::shared_ptr<Platform::Reactive::Subject<NavigationEventId>>& OnNavigationEvent();
};

}  // namespace Orvik::Home
