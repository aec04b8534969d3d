#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/effects/ParticleSystem.h"

namespace Orvik::Battle {

// Places its object's live particles on another system's live particles in turn, after all
// per-frame work; own particles beyond the source's count start over at the source's first.
class Qo_ParticleControl_ToParticle : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Effects::ParticleSystem> OtherPS;  // authored
    std::vector<Platform::Effects::Particle> OtherParticles;
    int OtherMaxPtcs = 0;
    Platform::Core::Ref<Platform::Effects::ParticleSystem> CurrentPS;  // taken at start
    std::vector<Platform::Effects::Particle> CurrentParticles;
    int CurrentMaxPtcs = 0;
    int OtherMaxPtcsID = 0;

    Qo_ParticleControl_ToParticle() = default;
    Qo_ParticleControl_ToParticle(const Qo_ParticleControl_ToParticle& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Orvik::Battle
