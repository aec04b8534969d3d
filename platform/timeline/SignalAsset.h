#pragma once
#include <string>

#include "platform/core/Object.h"

namespace Platform::Timeline {

// A named signal that emitters raise and receivers react to.
class SignalAsset : public Platform::Core::Object {
public:
    explicit SignalAsset(std::string name) { SetName(std::move(name)); }
};

}  // namespace Platform::Timeline
