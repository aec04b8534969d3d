#pragma once
#include <memory>

#include "src/data/JsonFwd.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// A sound record written inline in a sound content file:
//   {"id": "SE_UI_Click", "acbAssetReference": "Assets/Orvik/Sound/CueSheets/UI", "cueId": 1, "cueName": "SE_UI_Click"}
// `id` and `acbAssetReference` are required, the cue id is 0 to 2^31-1; names are bounded like cue
// names. null reads as no record.
class SoundMasterDataJson {
public:
    static constexpr std::size_t MaxTextLength = 256;

    // Json::ReadError naming the member at fault.
    static std::shared_ptr<const SoundMasterData> Read(const Json::Reader& in);
};

// Lets records sit in lists and in other records read with Json::ReadMembers.
void ReadJson(const Json::Reader& in, std::shared_ptr<const SoundMasterData>& value);

}  // namespace Orvik::Sound
