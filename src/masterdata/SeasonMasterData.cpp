#include "src/masterdata/SeasonMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void SeasonMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("title", title_);
    in.Field("subTitle", subTitle_);
    in.Field("description", description_);
    in.Field("logoSprite", logoSprite_);
}

}  // namespace Orvik::MasterData
