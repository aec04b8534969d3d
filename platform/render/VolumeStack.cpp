/*
 * Blends the enabled volumes' settings at one position into one stored component per type. Update
 * resets the stored values in place, then applies volumes from low to high priority, so references
 * from GetComponent last across updates. Parameters are paired by index, so a type must list them
 * in a fixed order.
 */
#include "platform/render/VolumeStack.h"

#include <algorithm>

#include "platform/render/Volume.h"
#include "platform/render/VolumeManager.h"

namespace Platform::Render {

VolumeComponent& VolumeStack::Slot(const VolumeComponent& like) {
    // The key is the object's dynamic type, which matches the key GetComponent uses for that type.
    auto& slot = components_[std::type_index(typeid(like))];
    if (!slot) slot = like.CreateDefault();
    return *slot;
}

void VolumeStack::Update(const Platform::Math::Vector3& position) {
    // Back to the defaults, then each volume in priority order moves the overridden values.
    for (auto& [type, component] : components_) {
        auto defaults = component->CreateDefault();
        auto to = component->Parameters();
        auto from = defaults->Parameters();
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i]->SetValueFrom(*from[i]);
    }
    for (Volume* volume : VolumeManager::Volumes()) {
        if (!volume->isActiveAndEnabled() || !volume->sharedProfile) continue;
        const float weight = std::clamp(volume->weight, 0.0f, 1.0f) * volume->InfluenceAt(position);
        if (weight <= 0) continue;
        for (const auto& component : volume->sharedProfile->Components()) {
            if (!component->active) continue;
            auto& target = Slot(*component);
            auto to = target.Parameters();
            auto from = std::as_const(*component).Parameters();
            // Each step starts from the previous result: from 0, a float volume at 10 with weight
            // 0.5 gives 5, then one at 20 with weight 0.5 gives 12.5.
            for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
                if (from[i]->overrideState) to[i]->Interp(*from[i], weight);
        }
    }
}

}  // namespace Platform::Render
