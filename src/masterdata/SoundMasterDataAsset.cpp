/*
 * Reads four fields into locals and builds the sound record from them in one go.
 */
#include "src/masterdata/SoundMasterDataAsset.h"

#include <cstdint>
#include <string>

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void SoundMasterDataAsset::Read(MasterDataReader& in) {
    std::string id;
    std::string acbAssetReference;
    std::int32_t cueId = 0;
    std::string cueName;
    in.Field("id", id);
    in.Field("acbAssetReference", acbAssetReference);
    in.Field("cueId", cueId);
    in.Field("cueName", cueName);
    // Replaces the whole record, so nothing of an earlier value remains in it.
    value_ = Sound::SoundMasterData(std::move(id), std::move(acbAssetReference), cueId, std::move(cueName));
}

}  // namespace Orvik::MasterData
