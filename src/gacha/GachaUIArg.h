#pragma once
#include <string>
#include <utility>

namespace Orvik {

// The gacha screen's argument: the lottery to show first; empty lets the screen choose.
class GachaUIArg {
public:
    GachaUIArg() = default;
    explicit GachaUIArg(std::string lotteryId) : LotteryId(std::move(lotteryId)) {}

    std::string LotteryId;
};

}  // namespace Orvik
