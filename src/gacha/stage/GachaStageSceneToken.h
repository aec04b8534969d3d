#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/app/ISceneLoadToken.h"
#include "src/gacha/SelectPodData.h"
#include "src/gacha/stage/GachaStageGamingAnimationType.h"
#include "src/gacha/stage/GachaStageItemModel.h"
#include "src/models/LotteryModel.h"

namespace Orvik::GachaStage {

// What the gacha stage scene plays: the drawn items, the opening staging, whether the show takes
// the reverse turn, what was drawn from and the player's redeem crystals after the draw.
class GachaStageSceneToken : public ISceneLoadToken {
public:
    using Items = std::vector<std::shared_ptr<GachaStageItemModel>>;

    GachaStageSceneToken(Items gachaResultItems, GachaStageGamingAnimationType animationType, bool hasChangePlayingStage,
                         LotteryModel gachaModel, SelectPodData selectPodData, std::int32_t totalStone);

    const Items& GachaResultItems() const { return gachaResultItems_; }
    GachaStageGamingAnimationType AnimationType() const { return animationType_; }
    void AnimationType(GachaStageGamingAnimationType value) { animationType_ = value; }
    bool HasChangePlayingStage() const { return hasChangePlayingStage_; }
    const LotteryModel& GachaModel() const { return gachaModel_; }
    const ::Orvik::SelectPodData& SelectPodData() const { return selectPodData_; }
    std::int32_t TotalStone() const { return totalStone_; }
    // In the selected locale; a lottery without that locale's name fails with std::out_of_range.
    const std::string& LotteryLocalizedDisplayName() const;

private:
    Items gachaResultItems_;
    GachaStageGamingAnimationType animationType_;
    bool hasChangePlayingStage_;
    LotteryModel gachaModel_;
    ::Orvik::SelectPodData selectPodData_;
    std::int32_t totalStone_;
};

}  // namespace Orvik::GachaStage
