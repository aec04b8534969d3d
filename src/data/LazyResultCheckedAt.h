#pragma once

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// User data "LazyResultCheckedAt": when the player last checked for a late battle result.
struct LazyResultCheckedAt {
    DateTime At = DateTimeMin;
};

void ReadJson(const Json::Reader& in, LazyResultCheckedAt& value);
void WriteJson(const Json::Writer& out, const LazyResultCheckedAt& value);

}  // namespace Orvik
