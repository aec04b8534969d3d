/*
 * Loads a stage set: the base part first, then the references to its stages and the name.
 */
#include "src/masterdata/StageSetMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/StageMasterData.h"

namespace Orvik::MasterData {

void StageSetMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("stages", stages_);
    in.Field("displayName", displayName_);
}

}  // namespace Orvik::MasterData
