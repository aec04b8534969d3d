#pragma once
#include <string>

#include "src/data/JsonFwd.h"
#include "src/data/PlayerRole.h"

namespace Orvik::SharedModel {

// The side a shareable skill may be shared with; the backend's, the client does not read it.
struct SkillSharingRangeTable {
    std::string SkillId;
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
};

void ReadJson(const Json::Reader& in, SkillSharingRangeTable& value);
void WriteJson(const Json::Writer& out, const SkillSharingRangeTable& value);

}  // namespace Orvik::SharedModel
