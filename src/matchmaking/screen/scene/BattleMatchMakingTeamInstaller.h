#pragma once
#include "platform/di/Installer.h"

namespace Orvik {

// Binds the matchmaking screen's team to the application-wide team controller.
class BattleMatchMakingTeamInstaller : public Platform::DI::MonoInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik
