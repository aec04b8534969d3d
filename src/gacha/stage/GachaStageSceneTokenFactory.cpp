/*
 * Builds the stage's token from a draw's response. The items are made first, the opening staging
 * then follows from their best rarity, and a drawn pick-up item either replaces that staging or
 * keeps it and sets the reverse turn. The currency balances are read last and supply the crystal
 * count. Inject must run before Create, which uses the injected objects without checking them.
 */
#include "src/gacha/stage/GachaStageSceneTokenFactory.h"

#include <stdexcept>

#include "platform/math/Random.h"
#include "src/repositories/ICurrencyRepository.h"

namespace Orvik::GachaStage {

using Platform::Async::Task;

void GachaStageSceneTokenFactory::Inject(std::shared_ptr<GachaStageItemModelFactory> itemModelFactory,
                                         std::shared_ptr<Repository::ICurrencyRepository> currencyRepository,
                                         AnimationTypeMap animationTypeMap, float reverseAnimationProbability) {
    itemModelFactory_ = std::move(itemModelFactory);
    currencyRepository_ = std::move(currencyRepository);
    animationTypeMap_ = std::move(animationTypeMap);
    reverseAnimationProbability_ = reverseAnimationProbability;
}

Task<std::shared_ptr<GachaStageSceneToken>> GachaStageSceneTokenFactory::Create(SharedModels::LotteryResponse lotteryResponse,
                                                                                LotteryModel lotteryModel, SelectPodData selectPodData) {
    // The coroutine holds its own reference, so the members it reads after each await stay alive
    // even if the caller lets go of the factory. This requires the factory to be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    Items items = co_await self->itemModelFactory_->Create(std::move(lotteryResponse));
    auto animationType = self->GetGamingAnimationType(items);
    bool hasChangePlayingStage = false;
    if (CheckHasPickUpItem(items, lotteryModel)) {
        const float u = Platform::Math::Random::value();
        if (self->reverseAnimationProbability_ <= u)
            hasChangePlayingStage = true;
        else
            animationType = GachaStageGamingAnimationType::PickUp;
    }
    auto balances = co_await self->currencyRepository_->Get();
    auto crystals = balances.find("RC");
    if (crystals == balances.end()) throw std::out_of_range("The balances hold no \"RC\"");
    co_return std::make_shared<GachaStageSceneToken>(std::move(items), animationType, hasChangePlayingStage, std::move(lotteryModel),
                                                     std::move(selectPodData), crystals->second);
}

GachaStageGamingAnimationType GachaStageSceneTokenFactory::GetGamingAnimationType(const Items& itemModels) const {
    // Starting from N means that an empty list, or one whose items are all skipped below, looks up
    // the staging for N, so the map needs that entry too.
    auto best = MasterData::Rarity::N;
    for (const auto& item : itemModels) {
        if (item->IsOverrodeItemLevel()) continue;
        if (EnumToNumber(item->Rarity()) > EnumToNumber(best)) best = item->Rarity();
    }
    auto found = animationTypeMap_.find(best);
    if (found == animationTypeMap_.end())
        throw std::out_of_range("No opening staging for rarity " + std::string(EnumName(best)));
    return found->second;
}

bool GachaStageSceneTokenFactory::CheckHasPickUpItem(const Items& itemModels, const LotteryModel& lotteryModel) {
    for (const auto& item : itemModels) {
        if (item->IsOverrodeItemLevel()) continue;
        // An item may carry several catalog ids, and one match with one pick-up is enough. The id
        // list is dereferenced unchecked, so it must be set on items that reach this point.
        for (const auto& id : *item->CatalogIds())
            for (const auto& pickUp : lotteryModel.PickUps)
                if (id == pickUp.ObjectId) return true;
    }
    return false;
}

}  // namespace Orvik::GachaStage
