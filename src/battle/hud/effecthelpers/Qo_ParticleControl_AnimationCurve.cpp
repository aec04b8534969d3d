/*
 * Each frame this reads the system's live particles into a buffer kept between frames, works out a
 * new position and colour for each, and writes the buffer back. A particle's age goes through
 * curveAge to give t, and t then drives the path, the offset and the noise strength alike. Start
 * must have found the system before Update does anything.
 */
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_AnimationCurve.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/effects/PerlinNoise.h"
#include "platform/math/Mathf.h"

namespace Orvik::Battle {

using Platform::Math::Mathf;
using Platform::Math::Vector3;

namespace {

// Scales one colour byte and clamps before the cast, so a large power saturates instead of
// wrapping: 200 at power 0.5 gives 100, at power 2 it gives 255.
std::uint8_t AnimationCurveTint(std::uint8_t channel, float power) {
    const float value = Mathf::Clamp01(static_cast<float>(channel) / 255.0f * power);
    return static_cast<std::uint8_t>(Mathf::RoundToInt(value * 255.0f));
}

}  // namespace

void Qo_ParticleControl_AnimationCurve::RemapReferences(const Platform::Core::CloneMap& map) {
    ps = map.Map(ps.get());
    targetPos = map.Map(targetPos.get());
}

void Qo_ParticleControl_AnimationCurve::Start() { ps = GetComponent<Platform::Effects::ParticleSystem>(); }

Vector3 Qo_ParticleControl_AnimationCurve::CreateVector3Noise(float seed) const {
    // noiseRate sets both how fast the noise drifts and how far it reaches; a sample of 0.75 at
    // rate 2 and scale 1 gives 0.5. The seed shifts keep the three axes from moving alike.
    const float a = Platform::Core::Time::time() * noiseRate;
    using Platform::Effects::PerlinNoise;
    return {(PerlinNoise::Sample(a, seed) - 0.5f) * noiseRate * noiseScale.x,
            (PerlinNoise::Sample(a, seed + 0.33f) - 0.5f) * noiseRate * noiseScale.y,
            (PerlinNoise::Sample(a, seed + 0.66f) - 0.5f) * noiseRate * noiseScale.z};
}

void Qo_ParticleControl_AnimationCurve::Update() {
    auto* system = ps.get();
    auto* target = targetPos.get();
    // Without a target there is no line to steer along.
    if (!system || !target) return;
    numParticlesAlive = system->GetParticles(m_Particles);
    const Vector3 from = system->transform()->position();
    const Vector3 to = target->position();
    for (int i = 0; i < numParticlesAlive; ++i) {
        auto& particle = m_Particles[static_cast<std::size_t>(i)];
        // Runs from 0 at birth to 1 at death: 0.5 s left of 2 s gives 0.75. A zero lifetime counts
        // as fully aged, which avoids dividing by zero.
        const float age = particle.startLifetime > 0 ? 1.0f - particle.remainingLifetime / particle.startLifetime : 1.0f;
        const float t = curveAge.Evaluate(age);
        const Vector3 offset{curveX.Evaluate(t) * curvePower.x, curveY.Evaluate(t) * curvePower.y, curveZ.Evaluate(t) * curvePower.z};
        const Vector3 base = Vector3::Lerp(from, to, t);
        // Seeds 0.5 apart per index let neighbouring particles drift differently.
        const Vector3 noise = CreateVector3Noise(static_cast<float>(i) * 0.5f + noiseSeed) * curveNoise.Evaluate(t);
        particle.position = base + offset + noise;
        particle.startColor.r = AnimationCurveTint(particle.startColor.r, tintPower.x);
        particle.startColor.g = AnimationCurveTint(particle.startColor.g, tintPower.y);
        particle.startColor.b = AnimationCurveTint(particle.startColor.b, tintPower.z);
    }
    system->SetParticles(m_Particles, numParticlesAlive);
}

}  // namespace Orvik::Battle
