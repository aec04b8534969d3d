#pragma once
#include <string>
#include <utility>

#include "src/app/ISceneLoadToken.h"

namespace Orvik {

// The gacha scene's argument: the lottery to open on, and whether the visit goes into the back
// history (the return from a draw's show does not).
class GachaSceneToken : public ISceneLoadToken {
public:
    GachaSceneToken() = default;
    explicit GachaSceneToken(std::string selectLotteryId, bool isHistoryBackEnabled = true)
        : SelectLotteryId(std::move(selectLotteryId)), IsHistoryBackEnabled(isHistoryBackEnabled) {}

    std::string SelectLotteryId;
    bool IsHistoryBackEnabled = true;
};

}  // namespace Orvik
