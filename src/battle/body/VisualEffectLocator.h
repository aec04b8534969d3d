#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// Effect anchors of a body and the scale effects on it take.
class VisualEffectLocator : public Platform::Core::Behaviour {
public:
    VisualEffectLocator() = default;
    VisualEffectLocator(const VisualEffectLocator& other) = default;

    Platform::Math::Vector3 effectScale = Platform::Math::Vector3::one();
    const Platform::Math::Vector3& EffectScale() const { return effectScale; }
};

}  // namespace Orvik::Battle
