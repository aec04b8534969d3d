#pragma once
#include "platform/core/Object.h"
#include "src/utils/ParameterCorrection.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// The killer's sensing: how far it reaches, how long a sensed survivor stays marked, its cooldown
// and its two effects; skills widen the reach by multipliers.
class SensingSkill {
public:
    float sensingRange = 100.0f;
    float sensingTime = 5.0f;
    float sensingCooldownTime = 10.0f;
    Platform::Core::GameObject* onFireVisualEffect = nullptr;
    Platform::Core::GameObject* onHitVisualEffect = nullptr;
    Utils::ParameterCorrection sensingRangeParameterCollection;

    float SensingRange() { return sensingRangeParameterCollection.GetValue(sensingRange); }
    float SensingTime() const { return sensingTime; }
    float SensingCooldownTime() const { return sensingCooldownTime; }
    Platform::Core::GameObject* OnFireVisualEffect() const { return onFireVisualEffect; }
    Platform::Core::GameObject* OnHitVisualEffect() const { return onHitVisualEffect; }
    // An id already present keeps its first multiplier.
    void AddRangeMultiplier(int id, float multiplier) { sensingRangeParameterCollection.AddMultiplier(id, multiplier); }
    void RemoveRangeMultiplier(int id) { sensingRangeParameterCollection.RemoveMultiplier(id); }
};

}  // namespace Orvik::Battle
