#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/sound/AmbienceType.h"

namespace Platform::UI {
class Camera;
}

namespace Orvik::Sound {

class SoundSource;

// Drives one looping ambience source from the blended ambience at the game's base camera after it
// renders: starts it where a type is set, picks the variant by the type's name, follows volume and
// pitch, and stops it where no type is set.
class AmbiencePlayer : public Platform::Core::Behaviour {
public:
    AmbiencePlayer() = default;
    AmbiencePlayer(const AmbiencePlayer& other)
        : Behaviour(other), ambienceSoundSource(other.ambienceSoundSource), playing(other.playing) {}

    // Authored: the source whose record is the ambience cue.
    Platform::Core::Ref<SoundSource> ambienceSoundSource;

    // Not awaited.
    void Play();
    void Stop();
    void SetType(AmbienceType type);
    bool Playing() const { return playing; }

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEndCameraRendering(Platform::UI::Camera& camera);

    bool playing = false;
    std::optional<int> renderingListener_;
    std::optional<AmbienceType> appliedType_;
};

}  // namespace Orvik::Sound
