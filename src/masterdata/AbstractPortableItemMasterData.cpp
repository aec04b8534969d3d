/*
 * Reads the fields shared by portable items; the display name is left to the derived records.
 */
#include "src/masterdata/AbstractPortableItemMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

// Overrides in derived records must call this to have the shared fields filled.
void AbstractPortableItemMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("playerRole", playerRole_);
    in.Field("description", description_);
    in.Field("itemIconAsset", itemIconAsset_);
}

}  // namespace Orvik::MasterData
