#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace Orvik::Battle {

class IDamageReceiver;

// The receivers an attack reached, in hit order, and the damage it deals each.
struct AttackParameter {
    AttackParameter() = default;
    AttackParameter(std::vector<IDamageReceiver*> targets, std::int32_t damage)
        : Targets(std::move(targets)), Damage(damage) {}
    // The same targets with another damage.
    AttackParameter(const AttackParameter& other, std::int32_t damage) : Targets(other.Targets), Damage(damage) {}

    std::vector<IDamageReceiver*> Targets;
    std::int32_t Damage = 0;
};

}  // namespace Orvik::Battle
