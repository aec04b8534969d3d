#pragma once
#include <cstdint>

namespace Orvik::GachaStage {

// How often a drawn item first shows below its level and rises during the show.
struct RankUpSettings {
    float probability = 0.0f;  // of each step
    std::int32_t maxNum = 3;   // steps in one whole draw

    float Probability() const { return probability; }
    std::int32_t MaxNum() const { return maxNum; }
    friend bool operator==(const RankUpSettings&, const RankUpSettings&) = default;
};

}  // namespace Orvik::GachaStage
