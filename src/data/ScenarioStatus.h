#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "ScenarioStatus" (an array). Its member names are matched in any letter case.
struct ScenarioStatus {
    std::string Id;
    bool IsRead = false;
};

void ReadJson(const Json::Reader& in, ScenarioStatus& value);
void WriteJson(const Json::Writer& out, const ScenarioStatus& value);

}  // namespace Orvik::SharedModels
