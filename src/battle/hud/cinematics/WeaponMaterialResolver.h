#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::Battle {
class WeaponMaterial;
}

namespace Orvik::Timeline {

// What a weapon material track is bound to: finds the weapon under `findRoot` once and keeps it.
class WeaponMaterialResolver : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Core::GameObject> findRoot;
    Platform::Core::Ref<Battle::WeaponMaterial> weaponMaterialCache;

    WeaponMaterialResolver() = default;
    WeaponMaterialResolver(const WeaponMaterialResolver& other)
        : Behaviour(other), findRoot(other.findRoot), weaponMaterialCache(other.weaponMaterialCache) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The kept weapon material, or the first one under `findRoot` (inactive objects included),
    // kept from then on; none when there is none. A kept one that was destroyed is looked for again.
    Battle::WeaponMaterial* Resolve();
};

}  // namespace Orvik::Timeline
