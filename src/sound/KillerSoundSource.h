#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/settings/SoundLayer.h"
#include "src/sound/SoundSource.h"
// SoundSource.h reads these types in its inline members.
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound {

// The killer body's sources: a continuous movement sound whose loudness and parameter control
// follow how fast the killer moves, and the mimic-copy and possession-release sounds.
class KillerSoundSource : public Platform::Core::Behaviour {
public:
    static constexpr const char* MoveAisacKey = "AisacControl_04";

    std::optional<SoundLayer> layer;
    Platform::Core::Ref<SoundSource> move;
    Platform::Core::Ref<SoundSource> copyMimicTarget;
    // Keeps the layer set on it.
    Platform::Core::Ref<SoundSource> releasePossession;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Move();
    void EndMove();
    void CopyMimicTarget();
    void ReleasePossession();
    // `rate` in [0, 1]: the volume eases towards its square root, 5 x the frame time of the gap a
    // frame, so the sound fades in from wherever it was when the killer stopped.
    void SetMovingRate(float rate);
    // Scales the movement sound on top of its speed-driven volume (a skill silencing the killer);
    // in [0, 1], outside values clamped.
    void SetMoveVolumeScale(float scale);

    float MoveVolume() const { return moveVolume; }
    float MoveVolumeScale() const { return moveVolumeScale; }

protected:
    void Awake() override;

private:
    float moveVolume = 0;
    float moveVolumeScale = 1;
};

}  // namespace Orvik::Sound
