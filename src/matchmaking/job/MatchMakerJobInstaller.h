#pragma once
#include "platform/di/Installer.h"

namespace Orvik::MatchMaking {

// Binds MatchMakerJob::Factory in the application context. Register() puts it on every
// application context built afterwards; the shell cannot name the job itself, which sits above
// the network layer.
class MatchMakerJobInstaller final : public Platform::DI::Installer {
public:
    static constexpr const char* PlacerName = "MatchMakerJob";

    static void Register();
    static void Unregister();

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::MatchMaking
