#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModel {

// A skill with its level: learned skills, skill-stairs steps and equipped skills.
struct SkillStatus {
    std::string SkillId;
    std::int32_t Level = 0;
};

void ReadJson(const Json::Reader& in, SkillStatus& value);
void WriteJson(const Json::Writer& out, const SkillStatus& value);

}  // namespace Orvik::SharedModel
