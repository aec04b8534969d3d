#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// Base of every stage marker (spawn points, territories, the height limit …). The environment's
// repository collects the active ones of the loaded scenes, grouped by their exact type.
class Meta : public Platform::Core::Behaviour {
public:
    Meta() = default;
    Meta(const Meta& other) : Behaviour(other) {}
};

}  // namespace Orvik::Battle
