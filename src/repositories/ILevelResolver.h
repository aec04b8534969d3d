#pragma once
#include <cstdint>

#include "platform/async/Task.h"

namespace Orvik {

// Experience to levels and back, answered synchronously once initialized.
class ILevelResolver {
public:
    virtual ~ILevelResolver() = default;
    virtual bool Initialized() const = 0;
    virtual Platform::Async::Task<> Initialize() = 0;
    virtual std::int32_t LevelFromExp(std::int32_t exp) const = 0;
    virtual std::int32_t BaseExpFromLevel(std::int32_t lv) const = 0;
};

}  // namespace Orvik
