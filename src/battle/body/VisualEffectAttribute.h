#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// Marks an effect asset; with ignoreScale the effect keeps its own scale wherever it is placed.
class VisualEffectAttribute : public Platform::Core::Behaviour {
public:
    bool ignoreScale = false;

    VisualEffectAttribute() = default;
    VisualEffectAttribute(const VisualEffectAttribute& other) = default;

    bool IgnoreScale() const { return ignoreScale; }
};

}  // namespace Orvik::Battle
