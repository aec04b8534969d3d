#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/di/Installer.h"

namespace Orvik::Battle {

// Binds the scene's EffectRepository, made at once from a copy of its template.
class EffectInstaller : public Platform::DI::Installer {
public:
    std::shared_ptr<const Platform::Core::GameObject> effectRepositoryTemplate;

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

}  // namespace Orvik::Battle
