#pragma once
#include <string>

#include "src/data/CharacterSkinId.h"

namespace Orvik::Characters {

// One row of the skin list. IsActive: the player may wear the skin (its character's default, or owned).
struct SkinListItemModel {
    CharacterSkinId SkinId;
    std::string DisplayName;
    std::string Description;
    bool IsActive = false;
    std::string BackgroundType;  // "Normal", "Bright" or "Scared"
};

}  // namespace Orvik::Characters
