/*
 * Reads the id, which derived records do before their own fields.
 */
#include "src/masterdata/IdentifiedMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void IdentifiedMasterData::Read(MasterDataReader& in) { in.Field("id", id_); }

}  // namespace Orvik::MasterData
