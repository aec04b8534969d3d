/*
 * Loads one story scenario through the reader.
 */
#include "src/masterdata/RepairMemoriesMasterData.h"

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void RepairMemoriesMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("scenarioNo", scenarioNo_);
    in.Field("scenarioName", scenarioName_);
    in.Field("requiredLevel", requiredLevel_);
    in.Field("rewardItemId", rewardItemId_);
    // Held as a weak link, so the scenario does not keep its character alive and Character() can
    // return null.
    in.Field("character", character_);
    in.Field("scenarioDataReference", scenarioDataReference_);
}

}  // namespace Orvik::MasterData
