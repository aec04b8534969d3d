#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// Timings and effects of a possession. The effects are object templates held by address.
class PossessionSettings {
public:
    float CatchPeriod() const { return catchPeriod_; }
    float PossessionPeriod() const { return possessionPeriod_; }
    float ReleasePossessionPeriod() const { return releasePossessionPeriod_; }
    const std::string& CatchVfx() const { return catchVfx_; }
    const std::string& BulletVfx() const { return bulletVfx_; }
    const std::string& CompleteVfx() const { return completeVfx_; }
    // From the start of a possession to the take-over.
    float TotalPossessionPeriod() const { return catchPeriod_ + possessionPeriod_; }

private:
    friend void ReadJson(const Json::Reader& in, PossessionSettings& value);

    float catchPeriod_ = 0.0f;
    float possessionPeriod_ = 0.0f;
    float releasePossessionPeriod_ = 0.0f;
    std::string catchVfx_;
    std::string bulletVfx_;
    std::string completeVfx_;
};

void ReadJson(const Json::Reader& in, PossessionSettings& value);

}  // namespace Orvik
