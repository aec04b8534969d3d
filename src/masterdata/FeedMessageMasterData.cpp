/*
 * Reads a feed message: the id through the base, then the event type, the view template and the
 * authors' note.
 */
#include "src/masterdata/FeedMessageMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void FeedMessageMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("feedMessageType", feedMessageType_);
    in.Field("feedMessageTemplateAsset", feedMessageTemplateAsset_);
    in.Field("description", description_);
}

}  // namespace Orvik::MasterData
