#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "src/battle/skill/HitParameter.h"

namespace Orvik::Battle {

// The effect shown where a hit landed: one child per surface, shown by activating it.
class OnHitEffect : public Platform::Core::Behaviour {
public:
    OnHitEffect() = default;
    OnHitEffect(const OnHitEffect& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::map<OnHitEffectType, Platform::Core::GameObject*> effects;
    float lifetime = 1.0f;

    // Shows the child for the surface (none without one) and removes the whole effect after its
    // lifetime.
    void Play(OnHitEffectType type);
};

}  // namespace Orvik::Battle
