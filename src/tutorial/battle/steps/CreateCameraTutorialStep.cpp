#include "src/tutorial/battle/steps/CreateCameraTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/camerarig/VirtualCamera.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialFade.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> CreateCameraTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    const auto* cameraTemplate = CameraTemplate ? CameraTemplate->GetComponent<Platform::CameraRig::VirtualCamera>() : nullptr;
    if (!cameraTemplate) throw std::runtime_error("CreateCameraTutorialStep \"" + Id + "\": its template has no virtual camera");
    auto keep = CameraTemplate;
    auto* at = At.Get();
    auto* lookAt = LookAt.Get();
    co_await BattleTutorialFade::Around(context, FadeOut3DScene, FadeOutTime, ct,
                                        [id = Id, cameraTemplate, at = Platform::Core::Ref(at), lookAt = Platform::Core::Ref(lookAt)](
                                            BattleTutorialContext& held) {
                                            held.CameraManager().CreateCamera(id, cameraTemplate, at.get(), lookAt.get());
                                        });
}

}  // namespace Orvik::Tutorial
