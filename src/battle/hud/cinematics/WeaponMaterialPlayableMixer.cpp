/*
 * Blends the clips under the director's time into one dissolve threshold and one alpha, then
 * pushes both to the weapon. Without a resolver, weapon or director the frame leaves the weapon
 * untouched.
 */
#include "src/battle/hud/cinematics/WeaponMaterialPlayableMixer.h"

#include "src/battle/hud/cinematics/WeaponMaterialClip.h"
#include "src/battle/hud/cinematics/WeaponMaterialResolver.h"
#include "src/battle/skill/WeaponMaterial.h"

namespace Orvik::Timeline {

void WeaponMaterialPlayableMixer::ProcessFrame(Platform::Timeline::Playable playable, const Platform::Timeline::FrameData&,
                                               Platform::Core::Object* playerData) {
    auto* resolver = dynamic_cast<WeaponMaterialResolver*>(playerData);
    if (!resolver) return;
    auto* weapon = resolver->Resolve();
    auto* director = Director.get();
    if (!weapon || !director) return;

    const double time = director->time();
    float dissolve = 0, alpha = 0;
    const int inputs = playable.GetInputCount();
    for (std::size_t i = 0; i < Clips.size(); ++i) {
        const auto& clip = Clips[i];
        // A zero duration would divide by zero below, and a clip without a matching input has no
        // weight to read.
        if (!clip || clip->duration <= 0 || static_cast<int>(i) >= inputs) continue;
        const double u = (time - clip->start) / clip->duration;
        if (u < 0 || u > 1) continue;
        auto* asset = clip->GetAsset<WeaponMaterialClip>();
        if (!asset) continue;
        const float weight = playable.GetInputWeight(static_cast<int>(i));
        // The sums are not normalised: thresholds 0.2 and 0.6 at weight 0.5 each give 0.4, while a
        // lone clip at weight 0.5 counts half.
        dissolve += asset->behaviour.DissolveThreshold() * weight;
        alpha += asset->behaviour.Alpha() * weight;
    }
    if (dissolve > 0) weapon->EnableDissolve();
    else weapon->DisableDissolve();
    weapon->Dissolve(dissolve);
    weapon->SetMaterialAlpha(alpha);
}

}  // namespace Orvik::Timeline
