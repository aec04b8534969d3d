/*
 * Steers live particles by copying them out of the system, turning their velocities towards the
 * target and writing them back. Until a target is set it does nothing.
 */
#include "src/battle/hud/effecthelpers/ChainParticle.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

void ChainParticle::LateUpdate() {
    if (!target) return;
    auto* system = gameObject()->GetComponent<Platform::Effects::ParticleSystem>();
    if (!system) return;
    const int count = system->GetParticles(particles);
    if (count == 0) return;
    // Particles live in the system's own space.
    const Vector3 local = transform()->InverseTransformPoint(*target);
    for (int i = 0; i < count; ++i) {
        auto& particle = particles[static_cast<std::size_t>(i)];
        if (particle.startLifetime <= 0.0f) continue;
        // Runs from 0 at birth to 1 at the end: with a lifetime of 2 and 0.5 remaining it is 0.75,
        // so the velocity turns three quarters of the way.
        const float age = std::clamp(1.0f - particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
        const Vector3 toward = local - particle.position;
        // A vector of almost no length has no usable direction to rotate from or to.
        if (toward.sqrMagnitude() < 1e-10f || particle.velocity.sqrMagnitude() < 1e-10f) continue;
        const Quaternion full = Quaternion::FromToRotation(particle.velocity, toward);
        particle.velocity = Quaternion::Slerp(Quaternion::identity(), full, age) * particle.velocity;
    }
    system->SetParticles(particles, count);
}

}  // namespace Orvik::Battle
