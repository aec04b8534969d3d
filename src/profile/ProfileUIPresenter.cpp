/*
 * Takes the screen's argument from the container, keeping the default-constructed one when none is
 * bound.
 */
#include "src/profile/ProfileUIPresenter.h"

#include "platform/di/DiContainer.h"

namespace Orvik::Profile {

void ProfileUIPresenter::Inject(Platform::DI::DiContainer& container) {
    if (auto given = container.TryResolve<ProfileUIArg>()) arg = *given;
}

}  // namespace Orvik::Profile
