#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Orvik::Sound {
class FootstepSoundSource;
class KillerSoundSource;
}

namespace Orvik::Battle {

// The footstep volume shares that skills hold on one body's footstep sources (a runner's steps, or
// a floating killer's movement sound), keyed by the effect component's instance id. The lowest
// share wins: a quieter step never gets louder from a second, milder effect, and taking one back
// leaves the others as they were. Nothing else sets footstep volumes, so without shares the
// sources play at full volume (1).
class FootstepVolumeShares : public Platform::Core::Behaviour {
public:
    // Found on, or added to, the object of `source`.
    static FootstepVolumeShares* Of(Sound::FootstepSoundSource& source);
    static FootstepVolumeShares* Of(Sound::KillerSoundSource& source);

    FootstepVolumeShares() = default;
    // A copy holds no shares: the effects that gave them know only the original.
    FootstepVolumeShares(const FootstepVolumeShares& other)
        : Behaviour(other), source(other.source), killerSource(other.killerSource) {}

    Platform::Core::Ref<Sound::FootstepSoundSource> source;
    Platform::Core::Ref<Sound::KillerSoundSource> killerSource;

    // `share` in [0, 1]; outside values are clamped.
    void Set(int key, float share);
    void Remove(int key);
    bool Holds(int key) const { return shares_.contains(key); }
    // The lowest share held, 1 without any.
    float Volume() const;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

protected:
    // A source gets its middleware source some frames after it is made; until then a volume set is
    // lost, so it is set again each frame while shares are held.
    void Update() override;

private:
    void Apply();

    std::map<int, float> shares_;
};

}  // namespace Orvik::Battle
