#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/effects/ParticleSystem.h"

namespace Orvik::Battle {

// Turns every live particle of its object's system to face as the main camera does.
class Qo_ParticleControl_Billboard : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Effects::ParticleSystem> CurrentPS;  // taken at start
    std::vector<Platform::Effects::Particle> CurrentParticles;
    int CurrentMaxPtcs = 0;

    Qo_ParticleControl_Billboard() = default;
    Qo_ParticleControl_Billboard(const Qo_ParticleControl_Billboard& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override { CurrentPS = map.Map(CurrentPS.get()); }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Orvik::Battle
