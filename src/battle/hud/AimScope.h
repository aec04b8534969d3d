#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::UI {
class InOutAnimator;
}

namespace Orvik::Battle {

// The scope overlay of a weapon: plays its "focus" and "unfocus" states from their start.
class AimScope : public Platform::Core::Behaviour {
public:
    static constexpr const char* FocusState = "focus";
    static constexpr const char* UnfocusState = "unfocus";

    AimScope() = default;
    AimScope(const AimScope& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Focus();
    void Unfocus();

    // The overlay's animator; none plays nothing.
    Platform::Core::Ref<UI::InOutAnimator> animator;

private:
    void Restart(const char* state);
};

}  // namespace Orvik::Battle
