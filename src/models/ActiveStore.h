#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// One store in use; title data lists them as an array of these.
struct ActiveStore {
    std::string StoreId;
};

void ReadJson(const Json::Reader& in, ActiveStore& value);
void WriteJson(const Json::Writer& out, const ActiveStore& value);

}  // namespace Orvik
