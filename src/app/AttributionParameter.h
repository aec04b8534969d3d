#pragma once
#include <string>
#include <utility>

namespace Orvik {

// One callback parameter of an attribution event.
struct AttributionParameter {
    AttributionParameter(std::string key, std::string val) : Key(std::move(key)), Val(std::move(val)) {}
    // The value as decimal text.
    AttributionParameter(std::string key, int val) : Key(std::move(key)), Val(std::to_string(val)) {}

    std::string Key;
    std::string Val;
};

}  // namespace Orvik
