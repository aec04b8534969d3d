#pragma once
// How master-data assets hold an asset reference: "Assets/Orvik/Characters/Aoi/Icon" (an address or
// a catalog GUID) or {"guid": "...", "subObjectName": "Icon"}. Declared in the assets namespace
// so that the JSON layer finds it for member fields.
#include "platform/assets/AssetReference.h"
#include "src/data/JsonFwd.h"

namespace Platform::Assets {

// null, "" or an absent member leave the reference unset.
void ReadJson(const Orvik::Json::Reader& in, AssetReference& value);

}  // namespace Platform::Assets

namespace Orvik::MasterData {

// The field kind "asset reference" of the records.
using AssetReference = Platform::Assets::AssetReference;

}  // namespace Orvik::MasterData
