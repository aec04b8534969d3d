#pragma once
#include <string>
#include <vector>

namespace Orvik::Battle {

// The battle's own effects that the settings name by address: the possession's catch, chain and
// completion, and the flash on a healed character. Built in code; each one stops by itself (its
// particle system destroys its object once its particles are gone), since nothing else removes the
// completion or recovery effects.
class BattleEffectTemplates {
public:
    static constexpr const char* PossessionCatch = "Assets/Orvik/Battle/Vfx/PossessionCatch";
    static constexpr const char* PossessionBullet = "Assets/Orvik/Battle/Vfx/PossessionBullet";
    static constexpr const char* PossessionComplete = "Assets/Orvik/Battle/Vfx/PossessionComplete";
    static constexpr const char* Recovery = "Assets/Orvik/Battle/Vfx/Recovery";

    static void Register();
    static void Unregister();
    static std::vector<std::string> Addresses();
};

}  // namespace Orvik::Battle
