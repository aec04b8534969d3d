/*
 * Drives the killer's movement sound and plays its two single sounds, skipping unset sources.
 * SetMovingRate eases a stored volume towards the speed, and SetMoveVolumeScale multiplies that
 * volume without disturbing the easing.
 */
#include "src/sound/KillerSoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace Orvik::Sound {

void KillerSoundSource::RemapReferences(const Platform::Core::CloneMap& map) {
    move = map.Map(move.get());
    copyMimicTarget = map.Map(copyMimicTarget.get());
    releasePossession = map.Map(releasePossession.get());
}

void KillerSoundSource::Awake() {
    if (auto* source = move.get()) source->SetLayer(layer);
    if (auto* source = copyMimicTarget.get()) source->SetLayer(layer);
}

void KillerSoundSource::Move() {
    if (auto* source = move.get()) source->Play();
}

void KillerSoundSource::EndMove() {
    if (auto* source = move.get()) source->Stop();
}

void KillerSoundSource::CopyMimicTarget() {
    if (auto* source = copyMimicTarget.get()) source->Play();
}

void KillerSoundSource::ReleasePossession() {
    if (auto* source = releasePossession.get()) source->Play();
}

void KillerSoundSource::SetMovingRate(float rate) {
    auto* source = move.get();
    if (!source) return;
    const float target = std::sqrt(rate);
    // A frame of 0.02 s gives t = 0.1, so at rate 0.25 (target 0.5) a volume of 0 moves to 0.05.
    // From 0.2 s upwards t stays 1, which lands on the target instead of overshooting it.
    const float t = std::clamp(5.0f * Platform::Core::Time::deltaTime(), 0.0f, 1.0f);
    moveVolume += (target - moveVolume) * t;
    source->SetVolume(moveVolume * moveVolumeScale);
    // The control gets the raw rate, with no square root, easing or scale.
    source->SetFloatValue(MoveAisacKey, rate);
}

void KillerSoundSource::SetMoveVolumeScale(float scale) {
    // NaN and infinities become 1, the unscaled volume; clamp alone would let NaN through.
    moveVolumeScale = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 1.0f;
    if (auto* source = move.get()) source->SetVolume(moveVolume * moveVolumeScale);
}

}  // namespace Orvik::Sound
