#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/di/Installer.h"

namespace Orvik::Home {

// Binds the one VoiceNavigation, a new instance of `voiceNavigationTemplate`, made as soon as the
// bindings are installed.
class VoiceNavigationInstaller : public Platform::DI::MonoInstaller {
public:
    // Authored: the template object carrying the VoiceNavigation.
    std::shared_ptr<Platform::Core::GameObject> voiceNavigationTemplate;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Home
