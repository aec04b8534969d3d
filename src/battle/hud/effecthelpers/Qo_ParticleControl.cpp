/*
 * Replays a particle system on a loop timer and fires a camera impulse a set delay after a play.
 * ptcPlay restarts both countdowns and Update runs them down; ptcStop resets only the loop timer.
 */
#include "src/battle/hud/effecthelpers/Qo_ParticleControl.h"

#include "platform/camerarig/ImpulseSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"

namespace Orvik::Battle {

void Qo_ParticleControl::RemapReferences(const Platform::Core::CloneMap& map) {
    ps = map.Map(ps.get());
    virtualCameraImpulseSource = map.Map(virtualCameraImpulseSource.get());
}

void Qo_ParticleControl::Start() {
    countTime = loopTime;
    for (auto* object : Platform::Core::Engine::Require().AllGameObjects()) {
        // The first active object with the tag ends the search, even if it has no impulse source,
        // in which case no shake is fired.
        if (!object->activeInHierarchy() || !object->CompareTag(shakeCall_autoTag)) continue;
        virtualCameraImpulseSource = object->GetComponent<Platform::CameraRig::ImpulseSource>();
        break;
    }
}

void Qo_ParticleControl::Update() {
    if (!ps) return;
    const float delta = Platform::Core::Time::deltaTime();
    if (loopOn) {
        countTime -= delta;
        // The overshoot is not carried over: with a loopTime of 1 and frames of 0.3, the replay
        // comes at 1.2 and counting restarts from 1.
        if (countTime <= 0) ptcPlay();
    }
    auto* source = virtualCameraImpulseSource.get();
    if (!source || !shakeCall_On) return;
    if (shakeCall_count < ShakeArmedLimit) {
        shakeCall_count -= delta;
        if (shakeCall_count <= 0) {
            source->GenerateImpulse();
            // ShakeParked must not lie below ShakeArmedLimit, or the countdown would go on and
            // fire again without a new ptcPlay.
            shakeCall_count = ShakeParked;
        }
    }
}

void Qo_ParticleControl::ptcPlay() {
    countTime = loopTime;
    if (auto* system = ps.get()) system->Play();
    if (shakeCall_On) shakeCall_count = shakeCall_delay;
}

void Qo_ParticleControl::ptcStop() {
    countTime = loopTime;
    if (auto* system = ps.get()) system->Stop();
}

}  // namespace Orvik::Battle
