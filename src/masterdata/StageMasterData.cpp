/*
 * Loads a stage: the base class reads its part first, then come the scene list, the rules
 * reference and the name.
 */
#include "src/masterdata/StageMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/StageRuleMasterData.h"

namespace Orvik::MasterData {

void StageMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("stageSceneAssetReferences", stageSceneAssetReferences_);
    in.Field("stageRuleMasterData", stageRuleMasterData_);
    in.Field("displayName", displayName_);
}

}  // namespace Orvik::MasterData
