#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// What a character's eye is focused on.
enum class FocusTargetType : std::int32_t { Default = 0, Character = 1, Object = 2 };

struct CharacterFocus {
    Platform::Math::Vector3 Position;
    FocusTargetType Type = FocusTargetType::Default;
    float FocusTime = 0.0f;  // how long the current target has been held
};

// A character's focus: the point it aims along the camera at, and the events of finding, holding
// and losing a target. The ray towards targets is not cast yet: the focus lies `focusDistance`
// ahead of the camera.
class CharacterEye : public Platform::Core::Behaviour {
public:
    CharacterEye() = default;
    CharacterEye(const CharacterEye& other) : Behaviour(other), focusDistance(other.focusDistance) {}

    float focusDistance = 20.0f;

    CharacterFocus CurrentFocus;
    bool HasFocusTarget() const { return CurrentFocus.Type != FocusTargetType::Default; }
    // Focuses along the camera's forward direction.
    void UpdateFocusWithCamera(CharacterBehaviour* character, Platform::Core::Transform* cameraTransform, bool updateTime);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStayFocus() const { return onStayFocus; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnFocus() const { return onFocus; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnUnfocus() const { return onUnfocus; }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onStayFocus;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onFocus;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onUnfocus;
};

}  // namespace Orvik::Battle
