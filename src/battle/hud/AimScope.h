#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::Animation {
class Animator;
}

namespace Orvik::Battle {

// The scope overlay of a weapon: plays its "focus" and "unfocus" animations from the start.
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
    Platform::Core::Ref<Platform::Animation::Animator> animator;
};

}  // namespace Orvik::Battle
