/*
 * Forwards a killer body's sound calls to its KillerSoundSource and drops them when none is set.
 * The volume smoothing lives in that source, not here. SetMovingRate only adjusts the movement
 * sound, so Move has to start it and EndMove stop it.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/KillerSoundSource.h"

namespace Orvik::Sound {

// The killer body's sounds; the body tells it its moving rate every frame.
class KillerSoundPlayer : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<KillerSoundSource> killerSoundSource;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        killerSoundSource = map.Map(killerSoundSource.get());
    }

    void Move() {
        if (auto* source = killerSoundSource.get()) source->Move();
    }
    void EndMove() {
        if (auto* source = killerSoundSource.get()) source->EndMove();
    }
    void CopyMimicTarget() {
        if (auto* source = killerSoundSource.get()) source->CopyMimicTarget();
    }
    // Each call advances the source's easing by one frame's time, so a second call in the same
    // frame would make the volume change faster.
    void SetMovingRate(float rate) {
        if (auto* source = killerSoundSource.get()) source->SetMovingRate(rate);
    }
    void ReleasePossession() {
        if (auto* source = killerSoundSource.get()) source->ReleasePossession();
    }
};

}  // namespace Orvik::Sound
