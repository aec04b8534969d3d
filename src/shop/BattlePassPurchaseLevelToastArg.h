#pragma once
#include <cstdint>

namespace Orvik::Shop {

// The battle-pass levels before and after a level purchase, as the level toast shows them.
class BattlePassPurchaseLevelToastArg {
public:
    BattlePassPurchaseLevelToastArg(std::int32_t fromLevel, std::int32_t toLevel) : fromLevel_(fromLevel), toLevel_(toLevel) {}

    std::int32_t FromLevel() const { return fromLevel_; }
    std::int32_t ToLevel() const { return toLevel_; }

private:
    std::int32_t fromLevel_;
    std::int32_t toLevel_;
};

}  // namespace Orvik::Shop
