/*
 * Reads the live particles of both systems, moves the own ones onto the source's positions and
 * writes only the own system back. Running in LateUpdate lets it pick up positions that the
 * source's scripts set in Update of the same frame.
 */
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_ToParticle.h"

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

void Qo_ParticleControl_ToParticle::RemapReferences(const Platform::Core::CloneMap& map) {
    OtherPS = map.Map(OtherPS.get());
    CurrentPS = map.Map(CurrentPS.get());
}

void Qo_ParticleControl_ToParticle::Start() { CurrentPS = GetComponent<Platform::Effects::ParticleSystem>(); }

void Qo_ParticleControl_ToParticle::LateUpdate() {
    auto* own = CurrentPS.get();
    auto* source = OtherPS.get();
    if (!own || !source) return;
    CurrentMaxPtcs = own->GetParticles(CurrentParticles);
    OtherMaxPtcs = source->GetParticles(OtherParticles);
    OtherMaxPtcsID = 0;
    for (int i = 0; i < CurrentMaxPtcs; ++i) {
        // With 5 own and 3 source particles the indices run 0, 1, 2, 0, 1. With an empty source
        // the index stays out of range, so the next step falls back to zero.
        if (OtherMaxPtcsID >= OtherMaxPtcs) OtherMaxPtcsID = 0;
        auto& particle = CurrentParticles[static_cast<std::size_t>(i)];
        particle.position = OtherMaxPtcsID < OtherMaxPtcs ? OtherParticles[static_cast<std::size_t>(OtherMaxPtcsID)].position
                                                          : Platform::Math::Vector3::zero();
        // Hides particles that got the zero fallback; a source particle practically at the origin
        // hides its follower too.
        if (particle.position.sqrMagnitude() < 1e-10f) particle.startColor = Platform::Math::Color32(0, 0, 0, 0);
        ++OtherMaxPtcsID;
    }
    own->SetParticles(CurrentParticles, CurrentMaxPtcs);
}

}  // namespace Orvik::Battle
