#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModel {

// The reward of reading a character's scenario; the backend's, the client does not read it.
struct ScenarioRewardTable {
    std::string Id;
    std::string CharacterId;
    std::int32_t RequiredLevel = 0;
    std::string RewardItemId;
};

void ReadJson(const Json::Reader& in, ScenarioRewardTable& value);
void WriteJson(const Json::Writer& out, const ScenarioRewardTable& value);

}  // namespace Orvik::SharedModel
