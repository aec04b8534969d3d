#include "src/battle/character/CharacterEye.h"

#include "platform/core/Transform.h"

namespace Orvik::Battle {

void CharacterEye::UpdateFocusWithCamera(CharacterBehaviour*, Platform::Core::Transform* cameraTransform, bool updateTime) {
    if (!cameraTransform) return;
    CurrentFocus.Position = cameraTransform->position() + cameraTransform->forward() * focusDistance;
    CurrentFocus.Type = FocusTargetType::Default;
    if (!updateTime) CurrentFocus.FocusTime = 0.0f;
}

}  // namespace Orvik::Battle
