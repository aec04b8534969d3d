/*
 * Makes the navigation subject on first request, keeps it in a static and binds that one object
 * under its id.
 */
#include "src/home/events/NavigationEventInstaller.h"

#include "src/home/events/ProcessSubjectBinding.h"

namespace Orvik::Home {

const std::shared_ptr<Platform::Reactive::Subject<NavigationEventId>>& NavigationEventInstaller::OnNavigationEvent() {
    static const auto subject = std::make_shared<Platform::Reactive::Subject<NavigationEventId>>();
    return subject;
}

void NavigationEventInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    ProcessSubjectBinding::Bind(container, OnNavigationEvent(), VoiceNavigationEventId);
}

}  // namespace Orvik::Home
