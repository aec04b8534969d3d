#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// Makes the particles of the system on its object home on a target: each frame every living
// particle's velocity turns towards the target, the more the older the particle is.
class ChainParticle : public Platform::Core::Behaviour {
public:
    ChainParticle() = default;
    ChainParticle(const ChainParticle& other) : Platform::Core::Behaviour(other), target(other.target) {}

    // World position the particles home on.
    void SetTarget(const Platform::Math::Vector3& position) { target = position; }
    const std::optional<Platform::Math::Vector3>& Target() const { return target; }

protected:
    void LateUpdate() override;

private:
    std::optional<Platform::Math::Vector3> target;
    std::vector<Platform::Effects::Particle> particles;  // reused each frame
};

}  // namespace Orvik::Battle
