#pragma once
#include <utility>

#include "src/app/ISceneLoadToken.h"
#include "src/network/InGameStageInfo.h"

namespace Orvik::Network {

// The token that carries the chosen stage into the battle scene.
class LoadInGameSceneToken : public ISceneLoadToken {
public:
    explicit LoadInGameSceneToken(InGameStageInfo stageInfo) : stageInfo_(std::move(stageInfo)) {}
    const InGameStageInfo& StageInfo() const { return stageInfo_; }

private:
    InGameStageInfo stageInfo_;
};

}  // namespace Orvik::Network
