#pragma once
#include <map>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "src/masterdata/Rarity.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// The badge of a rarity.
class RarityIcon : public AsyncIcon {
public:
    // Authored: a sprite per rarity.
    std::map<MasterData::Rarity, Platform::Assets::AssetReference> iconMap;

    // A rarity the map lacks fails with std::out_of_range once the image is transparent.
    Platform::Async::Task<> SetRarity(MasterData::Rarity rarity);
};

}  // namespace Orvik::Icon
