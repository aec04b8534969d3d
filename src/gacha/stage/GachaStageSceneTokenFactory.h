#pragma once
#include <map>
#include <memory>

#include "platform/async/Task.h"
#include "src/data/LotteryResponse.h"
#include "src/gacha/SelectPodData.h"
#include "src/gacha/stage/GachaStageGamingAnimationType.h"
#include "src/gacha/stage/GachaStageItemModelFactory.h"
#include "src/gacha/stage/GachaStageSceneToken.h"
#include "src/masterdata/Rarity.h"
#include "src/models/LotteryModel.h"

namespace Orvik::Repository {
class ICurrencyRepository;
}  // namespace Orvik::Repository

namespace Orvik::GachaStage {

// Turns a draw's answer into the gacha stage scene's token. Keeps nothing between calls.
class GachaStageSceneTokenFactory : public std::enable_shared_from_this<GachaStageSceneTokenFactory> {
public:
    using AnimationTypeMap = std::map<MasterData::Rarity, GachaStageGamingAnimationType>;
    using Items = GachaStageSceneToken::Items;
    static constexpr const char* ReverseAnimationProbabilityId = "ReverseAnimationProbability";
    static constexpr float DefaultReverseAnimationProbability = 0.1f;

    void Inject(std::shared_ptr<GachaStageItemModelFactory> itemModelFactory,
                std::shared_ptr<Repository::ICurrencyRepository> currencyRepository, AnimationTypeMap animationTypeMap,
                float reverseAnimationProbability);

    // Fails with the item build, a rarity the map lacks or a balance without "RC".
    Platform::Async::Task<std::shared_ptr<GachaStageSceneToken>> Create(SharedModels::LotteryResponse lotteryResponse,
                                                                        LotteryModel lotteryModel, SelectPodData selectPodData);
    // From the best rarity among the items not shown lowered (N when none); std::out_of_range when
    // the map has no entry for it.
    GachaStageGamingAnimationType GetGamingAnimationType(const Items& itemModels) const;
    // Whether an item not shown lowered is one of the lottery's pick-ups (ids compared exactly).
    static bool CheckHasPickUpItem(const Items& itemModels, const LotteryModel& lotteryModel);

private:
    std::shared_ptr<GachaStageItemModelFactory> itemModelFactory_;
    std::shared_ptr<Repository::ICurrencyRepository> currencyRepository_;
    AnimationTypeMap animationTypeMap_;
    float reverseAnimationProbability_ = DefaultReverseAnimationProbability;
};

}  // namespace Orvik::GachaStage
