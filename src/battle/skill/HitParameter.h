#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

class IDamageReceiver;

// The effect shown where a weapon hits; the effect kinds come with the weapons' effects.
enum class HitEffectType : std::int32_t { None = 0 };
// The surface effect played on the hit object.
enum class OnHitEffectType : std::int32_t { None = 0 };

// A weapon's hit. With a receiver, Position is in the receiver's local frame.
struct HitParameter {
    Platform::Math::Vector3 Position;
    Platform::Math::Vector3 Normal;
    HitEffectType EffectType = HitEffectType::None;
    IDamageReceiver* Receiver = nullptr;
    Battle::OnHitEffectType OnHitEffectType = Battle::OnHitEffectType::None;
};

}  // namespace Orvik::Battle
