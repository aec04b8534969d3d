#pragma once
#include "src/battle/world/ai/AbstractBrain.h"

namespace Orvik::Battle {

// The brain of mobs and bots: it moves the character by a virtual stick, looks and attacks.
class CharacterBrain : public AbstractBrain {
public:
    // How long the character may keep touching an obstacle at its sides before navigating.
    static constexpr float NavMeshSwitchingTime = 0.5f;

    CharacterBrain() = default;
    CharacterBrain(const CharacterBrain& other) = default;

    void MoveByController(float approachingDist, const Platform::Math::Vector3& targetPos, bool aiming) override;
    void LookAt(const Platform::Math::Vector3& targetPos) override;
    bool CanAttack() const override;
    void Attack(float duration) override;

    float SideTouchingTime() const { return sideTouchingTime_; }

private:
    // Bound to the brain's life: a destroyed brain leaves no flow waiting.
    Platform::Async::Task<> AttackFlow(float duration, Platform::Async::CancellationToken lifetime);

    float sideTouchingTime_ = 0.0f;
};

}  // namespace Orvik::Battle
