#pragma once
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"
#include "src/data/SkillStatus.h"

namespace Orvik::SharedModel {

// Read-only data "SkillStairsStatus", one per character: the skill learned on each step, in step order.
struct SkillStairsStatus {
    std::string CharacterId;
    std::vector<SkillStatus> Steps;
};

void ReadJson(const Json::Reader& in, SkillStairsStatus& value);
void WriteJson(const Json::Writer& out, const SkillStairsStatus& value);

}  // namespace Orvik::SharedModel
