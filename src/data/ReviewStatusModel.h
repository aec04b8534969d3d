#pragma once

#include "src/data/JsonFwd.h"

namespace Orvik {

// User data "ReviewStatus".
struct ReviewStatusModel {
    bool IsRequested = false;  // the store review prompt has been requested
};

void ReadJson(const Json::Reader& in, ReviewStatusModel& value);
void WriteJson(const Json::Writer& out, const ReviewStatusModel& value);

}  // namespace Orvik
