/*
 * Searches the hierarchy for the weapon material on first use and answers later calls from the
 * kept reference.
 */
#include "src/battle/hud/cinematics/WeaponMaterialResolver.h"

#include "src/battle/skill/WeaponMaterial.h"

namespace Orvik::Timeline {

void WeaponMaterialResolver::RemapReferences(const Platform::Core::CloneMap& map) {
    findRoot = map.Map(findRoot.get());
    weaponMaterialCache = map.Map(weaponMaterialCache.get());
}

Battle::WeaponMaterial* WeaponMaterialResolver::Resolve() {
    if (auto* cached = weaponMaterialCache.get()) return cached;
    auto* root = findRoot.get();
    if (!root) return nullptr;
    // A search that finds nothing keeps null, so the next call searches again.
    weaponMaterialCache = root->GetComponentInChildren<Battle::WeaponMaterial>(true);
    return weaponMaterialCache.get();
}

}  // namespace Orvik::Timeline
