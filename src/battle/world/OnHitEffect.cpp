#include "src/battle/world/OnHitEffect.h"

namespace Orvik::Battle {

void OnHitEffect::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& entry : effects) entry.second = map.Map(entry.second);
}

void OnHitEffect::Play(OnHitEffectType type) {
    auto it = effects.find(type);
    if (it != effects.end() && it->second) it->second->SetActive(true);
    // Removed even without a child for the surface, so that no effect outlives its lifetime.
    Platform::Core::Object::Destroy(gameObject(), lifetime);
}

}  // namespace Orvik::Battle
