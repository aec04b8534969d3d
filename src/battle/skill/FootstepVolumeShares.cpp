/*
 * Merges the volume shares set on one object into a single volume and writes it to that object's
 * sound sources. Of finds or adds the component, Set and Remove change the shares, and both then
 * call Apply. The component is enabled only while it holds shares, which limits the repeated
 * writing in Update to that time.
 */
#include "src/battle/skill/FootstepVolumeShares.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "src/sound/FootstepSoundSource.h"
#include "src/sound/KillerSoundSource.h"

namespace Orvik::Battle {

namespace {

FootstepVolumeShares* SharesOn(Platform::Core::GameObject* object, bool& added) {
    added = false;
    if (!object) return nullptr;
    auto* shares = object->GetComponent<FootstepVolumeShares>();
    if (!shares) {
        shares = object->AddComponent<FootstepVolumeShares>();
        // Starts disabled because it holds no share yet; Set enables it.
        shares->SetEnabled(false);
        added = true;
    }
    return shares;
}

}  // namespace

FootstepVolumeShares* FootstepVolumeShares::Of(Sound::FootstepSoundSource& source) {
    bool added = false;
    auto* shares = SharesOn(source.gameObject(), added);
    if (added) shares->source = &source;
    return shares;
}

FootstepVolumeShares* FootstepVolumeShares::Of(Sound::KillerSoundSource& source) {
    bool added = false;
    auto* shares = SharesOn(source.gameObject(), added);
    if (added) shares->killerSource = &source;
    return shares;
}

void FootstepVolumeShares::RemapReferences(const Platform::Core::CloneMap& map) {
    source = map.Map(source.get());
    killerSource = map.Map(killerSource.get());
}

void FootstepVolumeShares::Set(int key, float share) {
    // A NaN or infinite share counts as 1, as clamp alone would let NaN through. Of the finite
    // values, 1.4 becomes 1 and -0.2 becomes 0.
    shares_[key] = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
    SetEnabled(true);
    Apply();
}

void FootstepVolumeShares::Remove(int key) {
    if (!shares_.erase(key)) return;
    // Must run even when the last share has gone: Update stops after that, so this write is the
    // one that returns the volume to 1.
    Apply();
    if (shares_.empty()) SetEnabled(false);
}

float FootstepVolumeShares::Volume() const {
    float volume = 1.0f;
    // Shares of 0.5 and 0.3 give 0.3, and removing the 0.3 brings the volume back to 0.5.
    for (const auto& [key, share] : shares_) volume = std::min(volume, share);
    return volume;
}

void FootstepVolumeShares::Update() { Apply(); }

void FootstepVolumeShares::Apply() {
    const float volume = Volume();
    // The floating killer's movement sound keeps its speed-driven loudness, scaled by the share.
    if (auto* killer = killerSource.get()) killer->SetMoveVolumeScale(volume);
    auto* footsteps = source.get();
    if (!footsteps) return;
    for (auto* step : {&footsteps->run, &footsteps->walk, &footsteps->stealth, &footsteps->crawl, &footsteps->jump,
                       &footsteps->land, &footsteps->squat})
        if (auto* s = step->get()) s->SetVolume(volume);
}

}  // namespace Orvik::Battle
