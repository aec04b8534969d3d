#include "src/tutorial/battle/steps/DestroyCameraTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialFade.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> DestroyCameraTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // An id no camera has raises, which ends the scenario.
    co_await BattleTutorialFade::Around(context, FadeOut3DScene, FadeOutTime, ct,
                                        [id = Id](BattleTutorialContext& held) { held.CameraManager().RemoveCamera(id); });
}

}  // namespace Orvik::Tutorial
