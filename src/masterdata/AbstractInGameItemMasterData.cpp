/*
 * Reads the fields shared by in-game items on top of those of the identified record.
 */
#include "src/masterdata/AbstractInGameItemMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

// A derived record that overrides this has to call it, or these three fields keep their defaults.
void AbstractInGameItemMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("displayName", displayName_);
    in.Field("itemModelTemplateAsset", itemModelTemplateAsset_);
    in.Field("itemIconAsset", itemIconAsset_);
}

}  // namespace Orvik::MasterData
