#pragma once
#include <algorithm>
#include <cstdint>

#include "src/repositories/ILevelResolver.h"

namespace Orvik::Repository {

// Levels 1 to 9999 on a fixed curve of `Divisor` experience per level; needs no backend data.
template <std::int32_t Divisor>
class FixedCurveLevelResolver : public ILevelResolver {
public:
    bool Initialized() const override { return true; }
    Platform::Async::Task<> Initialize() override { co_return; }
    std::int32_t LevelFromExp(std::int32_t exp) const override { return std::clamp(exp / Divisor, 0, 9998) + 1; }
    // Without clamping; far levels wrap as 32-bit arithmetic does.
    std::int32_t BaseExpFromLevel(std::int32_t lv) const override {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(lv) * Divisor - Divisor);
    }
};

// A divisor of 100.
class DummyPlayerLevelResolver : public FixedCurveLevelResolver<100> {};
// A divisor of 10.
class DummyCharacterLevelResolver : public FixedCurveLevelResolver<10> {};

}  // namespace Orvik::Repository
