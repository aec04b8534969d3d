/*
 * Adds a virtual camera by handing its creation to BattleTutorialFade::Around as a callback. The
 * template and both places are checked first, so a bad setting throws before a fade is asked for.
 * The callback owns what it needs: the id and the template by value, the two transforms through
 * Ref.
 */
#include "src/tutorial/battle/steps/CreateCameraTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/camerarig/VirtualCamera.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCameraManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialFade.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> CreateCameraTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    const auto* cameraTemplate = CameraTemplate ? CameraTemplate->GetComponent<Platform::CameraRig::VirtualCamera>() : nullptr;
    if (!cameraTemplate) throw std::runtime_error("CreateCameraTutorialStep \"" + Id + "\": its template has no virtual camera");
    auto keep = CameraTemplate;
    // Both references have to resolve: an unset At or LookAt throws here and does not mean "no
    // target".
    auto* at = At.Get();
    auto* lookAt = LookAt.Get();
    // The step may go while the scene fades; the change holds the template itself.
    auto create = [id = Id, keep, at = Platform::Core::Ref(at), lookAt = Platform::Core::Ref(lookAt)](BattleTutorialContext& held) {
        // A transform destroyed before the callback runs comes out of its Ref as null, not as a
        // dangling pointer.
        held.CameraManager().CreateCamera(id, keep->GetComponent<Platform::CameraRig::VirtualCamera>(), at.get(), lookAt.get());
    };
    auto fade = BattleTutorialFade::Around(context, FadeOut3DScene, FadeOutTime, ct, std::move(create));
    co_await fade;
}

}  // namespace Orvik::Tutorial
