/*
 * Reads the stairs in two levels: the stairs read their base part and steps, while a step reads
 * only its candidates.
 */
#include "src/masterdata/SkillStairsMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik::MasterData {

void SkillStep::Read(MasterDataReader& in) { in.Field("candidates", candidates_); }

void SkillStairsMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("steps", steps_);
}

}  // namespace Orvik::MasterData
