/*
 * Builds the application context on the first request and keeps it in the fixture's pointer, so
 * that every later request in the same test answers the container of that one context.
 */
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

#include "src/app/ApplicationContextInstallers.h"

namespace Orvik::Tutorial::Testing {

Platform::DI::DiContainer& TutorialWidgetsFixture::InstallApplicationContext() {
    if (!context) {
        context = Platform::Core::GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
        context->isApplicationContext = true;
        ApplicationContextInstallers::PlaceOn(*context);
        Platform::Scenes::SceneContext::InstallScene(context->gameObject()->scene());
    }
    return *context->Container();
}

}  // namespace Orvik::Tutorial::Testing
