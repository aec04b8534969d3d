#pragma once
#include <string>

#include "platform/sprites/LocalizedAsset.h"
#include "src/data/JsonFwd.h"

namespace Orvik::MasterData {

// A reference to an entry of an asset table of the localisation system: the sprite shown for the
// selected locale (LocalizedObjectExtensions::LoadSafe resolves it).
class LocalizedSprite : public Platform::Sprites::LocalizedSprite {
public:
    using Platform::Sprites::LocalizedSprite::LocalizedSprite;
};

// {"table": "MasterSeasonAssets", "entry": "Season01_Logo"}; null or an absent member leave it empty.
void ReadJson(const Json::Reader& in, LocalizedSprite& value);

}  // namespace Orvik::MasterData
