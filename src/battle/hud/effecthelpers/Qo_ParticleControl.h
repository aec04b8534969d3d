#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::Effects {
class ParticleSystem;
}
namespace Platform::CameraRig {
class ImpulseSource;
}

namespace Orvik::Battle {

// Plays a particle system, replays it on a loop timer, and shakes the camera once a play after a
// delay through the impulse source of the scene object with the shake tag.
class Qo_ParticleControl : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Effects::ParticleSystem> ps;  // authored
    bool loopOn = false;
    float loopTime = 10;
    bool shakeCall_On = false;
    std::string shakeCall_autoTag = "CameraEffectControll";
    float shakeCall_delay = 10;
    Platform::Core::Ref<Platform::CameraRig::ImpulseSource> virtualCameraImpulseSource;  // found at start
    float shakeCall_count = 0;
    float countTime = 0;

    // Above this the shake counter is parked.
    static constexpr float ShakeArmedLimit = 65535;
    static constexpr float ShakeParked = 999999;

    Qo_ParticleControl() = default;
    Qo_ParticleControl(const Qo_ParticleControl& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void ptcPlay();
    void ptcStop();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Orvik::Battle
