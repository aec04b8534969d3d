/*
 * Binds the battle scene's services in the container, so that each is created from its authored
 * template under this installer's transform. One helper handles the usual case: check that a
 * template is set, register a factory, and let the container copy the template and hand back the
 * component found on the copy. The spectator watcher takes its own path, because what gets bound
 * there is a factory and not a component.
 */
#include "src/battle/assembly/InGameInstaller.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/GameObjectInjection.h"
#include "platform/di/TypeName.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/MetaRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/AmbiencePlayer.h"

namespace Orvik::Battle {
namespace {

// One instance of T, made when the context starts from the component on a new copy of the
// template under the installer, the copy injected from the container before it awakes.
template <class T>
void BindFromTemplate(Platform::DI::DiContainer& container, const InGameInstaller::Template& objectTemplate,
                      Platform::Core::Ref<Platform::Core::Transform> parent,
                      std::function<void(T&, Platform::DI::DiContainer&)> prepare = nullptr) {
    if (!objectTemplate) return;
    // The factory runs after InstallBindings has returned, so it captures everything by value; the
    // shared pointer keeps the template alive until then.
    container.Bind<T>()
        .FromFactory([objectTemplate, parent, prepare](Platform::DI::DiContainer& c) {
            // Looking on the template first makes a wrongly authored one fail by name before any
            // copy is placed in the scene.
            if (!objectTemplate->GetComponentInChildren<T>(true))
                throw std::runtime_error("the template " + objectTemplate->name() + " carries no " +
                                         Platform::DI::TypeName(typeid(T)));
            auto* copy = Platform::DI::InstantiatePrefab(c, objectTemplate.get(), parent.get());
            // The lookup is repeated because the component to bind is the copy's, not the
            // template's.
            auto* component = copy->GetComponentInChildren<T>(true);
            if (prepare) prepare(*component, c);
            // shared_from_this joins the ownership that already exists; a new shared_ptr made from
            // the raw pointer would delete the component a second time.
            return std::static_pointer_cast<T>(component->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

void InGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Core::Ref<Platform::Core::Transform> parent(transform());
    BindFromTemplate<CinematicsPlayer>(container, cinematicsPlayerTemplate, parent);
    BindFromTemplate<MetaRepository>(container, metaRepositoryTemplate, parent);
    BindFromTemplate<CameraOrganizer>(container, cameraOrganizerTemplate, parent);
    BindFromTemplate<Sound::AmbiencePlayer>(container, ambiencePlayerTemplate, parent);
    BindFromTemplate<GameEnvironment>(container, gameEnvironmentTemplate, parent);
    if (characterWatcherTemplate) {
        // A local copy lets the lambda capture the template without holding on to this installer.
        auto watcherTemplate = characterWatcherTemplate;
        container.Bind<CharacterWatcherFactory>()
            .FromFactory([watcherTemplate, parent](Platform::DI::DiContainer& c) {
                // The factory gets the template itself rather than a copy, together with the
                // container; as NonLazy is left out, it is made on first request.
                return std::make_shared<CharacterWatcherFactory>(watcherTemplate, parent.get(), &c);
            })
            .AsSingle();
    }
    BindFromTemplate<HitEffectRepository>(container, hitEffectRepositoryTemplate, parent);
    BindFromTemplate<FeedMessageRepository>(container, feedMessageRepositoryTemplate, parent);
    BindFromTemplate<FeedMessageOrganizer>(container, feedMessageOrganizerTemplate, parent);
    BindFromTemplate<SphereLerpController>(container, sphereLerpControllerTemplate, parent);
    // The input system names its options repository by hand; the application context holds it for
    // the whole run.
    BindFromTemplate<InGameInputSystem>(container, inputSystemTemplate, parent, [](InGameInputSystem& system, Platform::DI::DiContainer& c) {
        system.Inject(c.TryResolve<Repository::OptionSettingRepository>().get());
    });
    BindFromTemplate<InGameStringTable>(container, inGameStringTableTemplate, parent);
}

}  // namespace Orvik::Battle
