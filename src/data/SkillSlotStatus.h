#pragma once
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModel {

// Read-only data "SkillSlotStatus", one per character: skill ids in slot order, "" for an empty slot.
// Kept as stored: fewer than four ids are not padded here.
struct SkillSlotStatus {
    std::string CharacterId;
    std::vector<std::string> SkillIds;
};

void ReadJson(const Json::Reader& in, SkillSlotStatus& value);
void WriteJson(const Json::Writer& out, const SkillSlotStatus& value);

}  // namespace Orvik::SharedModel
