/*
 * Makes the job factory available through dependency injection: registration stores a callback,
 * the callback adds an installer to a scene context, and that installer binds the factory.
 */
#include "src/matchmaking/job/MatchMakerJobInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/matchmaking/job/MatchMakerJob.h"

namespace Orvik::MatchMaking {

void MatchMakerJobInstaller::Register() {
    // Each context passed in gets an installer of its own. Unregister removes the callback by the
    // same PlacerName key.
    ApplicationContextInstallers::Add(PlacerName, [](Platform::Scenes::SceneContext& context) {
        context.scriptableObjectInstallers.push_back(std::make_shared<MatchMakerJobInstaller>());
    });
}

void MatchMakerJobInstaller::Unregister() { ApplicationContextInstallers::Remove(PlacerName); }

void MatchMakerJobInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // One factory; every Create() is a new job.
    container.Bind<MatchMakerJob::Factory>()
        .FromFactory([](Platform::DI::DiContainer& c) { return std::make_shared<MatchMakerJob::Factory>(c); })
        .AsSingle();
}

}  // namespace Orvik::MatchMaking
