#include "src/battle/skill/FootstepVolumeShares.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "src/sound/FootstepSoundSource.h"

namespace Orvik::Battle {

FootstepVolumeShares* FootstepVolumeShares::Of(Sound::FootstepSoundSource& source) {
    auto* object = source.gameObject();
    if (!object) return nullptr;
    auto* shares = object->GetComponent<FootstepVolumeShares>();
    if (!shares) {
        shares = object->AddComponent<FootstepVolumeShares>();
        shares->source = &source;
        shares->SetEnabled(false);
    }
    return shares;
}

void FootstepVolumeShares::RemapReferences(const Platform::Core::CloneMap& map) { source = map.Map(source.get()); }

void FootstepVolumeShares::Set(int key, float share) {
    shares_[key] = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
    SetEnabled(true);
    Apply();
}

void FootstepVolumeShares::Remove(int key) {
    if (!shares_.erase(key)) return;
    Apply();
    if (shares_.empty()) SetEnabled(false);
}

float FootstepVolumeShares::Volume() const {
    float volume = 1.0f;
    for (const auto& [key, share] : shares_) volume = std::min(volume, share);
    return volume;
}

void FootstepVolumeShares::Update() { Apply(); }

void FootstepVolumeShares::Apply() {
    auto* footsteps = source.get();
    if (!footsteps) return;
    const float volume = Volume();
    for (auto* step : {&footsteps->run, &footsteps->walk, &footsteps->stealth, &footsteps->crawl, &footsteps->jump,
                       &footsteps->land, &footsteps->squat})
        if (auto* s = step->get()) s->SetVolume(volume);
}

}  // namespace Orvik::Battle
