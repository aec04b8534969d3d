/*
 * Passes the authored map to ShowMapped with a label such as "the rarity 3".
 */
#include "src/ui/RarityIcon.h"

#include <string>

namespace Orvik::Icon {

Platform::Async::Task<> RarityIcon::SetRarity(MasterData::Rarity rarity) {
    return ShowMapped(iconMap, rarity, "the rarity " + std::to_string(static_cast<int>(rarity)));
}

}  // namespace Orvik::Icon
