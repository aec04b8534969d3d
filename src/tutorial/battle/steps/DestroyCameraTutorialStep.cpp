/*
 * Hands the removal of a camera to BattleTutorialFade::Around as a callback, which owns a copy of
 * the id and reaches the camera manager through the context it is given, not through the step.
 */
#include "src/tutorial/battle/steps/DestroyCameraTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialFade.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> DestroyCameraTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // An id no camera has raises, which ends the scenario.
    auto remove = [id = Id](BattleTutorialContext& held) { held.CameraManager().RemoveCamera(id); };
    auto fade = BattleTutorialFade::Around(context, FadeOut3DScene, FadeOutTime, ct, std::move(remove));
    // Nothing after this wait reads the step's members, so the step may be gone by then.
    co_await fade;
}

}  // namespace Orvik::Tutorial
