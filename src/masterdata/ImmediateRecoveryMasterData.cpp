/*
 * Reads the common item fields through the base, then the recovery amount and the lifetime.
 */
#include "src/masterdata/ImmediateRecoveryMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void ImmediateRecoveryMasterData::Read(MasterDataReader& in) {
    AbstractInGameItemMasterData::Read(in);
    in.Field("recoveryAmount", recoveryAmount_);
    in.Field("lifeTime", lifeTime_);
}

}  // namespace Orvik::MasterData
