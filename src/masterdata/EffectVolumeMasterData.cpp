/*
 * Reads an effect volume: the base's id first, then the two asset references and the lifetime in
 * seconds.
 */
#include "src/masterdata/EffectVolumeMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void EffectVolumeMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("effectVolumeAsset", effectVolumeAsset_);
    in.Field("effectAsset", effectAsset_);
    in.Field("lifetime", lifetime_);
}

}  // namespace Orvik::MasterData
