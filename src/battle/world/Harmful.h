#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace Orvik::Battle {

// A stage object that hurts the characters touching it, at most once per cooldown each.
class Harmful : public Platform::Core::Behaviour {
public:
    Harmful() = default;
    Harmful(const Harmful& other) = default;

    std::int32_t damage = 5;
    float cooldownTime = 0.5f;
    bool canHarm = true;
};

}  // namespace Orvik::Battle
