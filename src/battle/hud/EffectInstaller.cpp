/*
 * Registers how the container gets its EffectRepository: a factory copies the authored template
 * into the scene and hands out the repository component found on that copy.
 */
#include "src/battle/hud/EffectInstaller.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "platform/di/GameObjectInjection.h"
#include "src/battle/body/EffectRepository.h"

namespace Orvik::Battle {

void EffectInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!effectRepositoryTemplate) return;
    // The factory holds this copy of the pointer rather than the installer, so it can run after
    // the installer is gone.
    auto objectTemplate = effectRepositoryTemplate;
    container.Bind<EffectRepository>()
        .FromFactory([objectTemplate](Platform::DI::DiContainer& c) {
            // Checked on the template first, so a wrong one fails before anything is instantiated.
            if (!objectTemplate->GetComponentInChildren<EffectRepository>(true))
                throw std::runtime_error("the template " + objectTemplate->name() + " carries no EffectRepository");
            auto* copy = Platform::DI::InstantiatePrefab(c, objectTemplate.get(), nullptr);
            auto* repository = copy->GetComponentInChildren<EffectRepository>(true);
            return std::static_pointer_cast<EffectRepository>(repository->shared_from_this());
        })
        .AsCached()
        .NonLazy();
}

}  // namespace Orvik::Battle
