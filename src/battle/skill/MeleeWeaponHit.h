#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/skill/FireEffect.h"
#include "src/battle/skill/HitParameter.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The trigger volume of one melee hit window: tells every receivable contact as a hit.
class MeleeWeaponHit : public Platform::Core::Behaviour {
public:
    MeleeWeaponHit() = default;
    MeleeWeaponHit(const MeleeWeaponHit& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    CharacterBehaviour* Owner() const;
    void SetOwner(CharacterBehaviour* owner);
    Platform::Reactive::Observable<HitParameter> OnHit() const { return onHit; }

    HitEffectType hitEffectType = HitEffectType::MeleeDefault;
    // Spawned when the hit object starts; none for a window without a look.
    std::optional<Battle::FireEffect> fireEffect;
    // A debug marker; not used by the hit logic.
    Platform::Core::Ref<Platform::Core::GameObject> debugHitNode;
    // A template object carrying a SoundSource, played at the hit point.
    Platform::Core::Ref<Platform::Core::GameObject> hitSound;

protected:
    void Start() override;
    void OnTriggerEnter(Platform::Physics::Collider* other) override;

private:
    void PlayHitSound(const Platform::Math::Vector3& point);

    Platform::Core::Ref<CharacterBehaviour> owner_;
    Platform::Reactive::Subject<HitParameter> onHit;
};

}  // namespace Orvik::Battle
