#pragma once
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Vector3.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

// Steers the live particles of its object's system along curves from the emitter towards a target,
// with noise, and tints their colour every frame.
class Qo_ParticleControl_AnimationCurve : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Effects::ParticleSystem> ps;  // taken at start
    std::vector<Platform::Effects::Particle> m_Particles;
    Platform::Core::Ref<Platform::Core::Transform> targetPos;  // authored
    float noiseSeed = 0;
    float noiseRate = 1;
    Platform::Math::Vector3 noiseScale{1, 1, 1};
    Platform::Animation::AnimationCurve curveNoise = Platform::Animation::AnimationCurve::Constant(0, 1, 0);
    Platform::Animation::AnimationCurve curveAge;  // authored
    Platform::Math::Vector3 curvePower{0, 0, 0};
    Platform::Animation::AnimationCurve curveX;  // authored
    Platform::Animation::AnimationCurve curveY;  // authored
    Platform::Animation::AnimationCurve curveZ;  // authored
    Platform::Math::Vector3 tintPower{1, 1, 1};
    int numParticlesAlive = 0;

    Qo_ParticleControl_AnimationCurve() = default;
    Qo_ParticleControl_AnimationCurve(const Qo_ParticleControl_AnimationCurve& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Noise around zero that drifts with game time.
    Platform::Math::Vector3 CreateVector3Noise(float seed) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Orvik::Battle
