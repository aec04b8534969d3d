#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "src/gacha/stage/GachaStageAvatarIconView.h"
#include "src/gacha/stage/GachaStageGetVariationView.h"
#include "src/gacha/stage/GachaStageItemModel.h"
#include "src/gacha/stage/GachaStagePickupView.h"

namespace Orvik::GachaStage {

// Turns one drawn item into what its reveal and its skin series show. Keeps nothing.
class GachaStageViewModelFactory {
public:
    static GachaStagePickupView::Model CreatePickupViewModel(const GachaStageItemModel& itemModel);
    // None without a series.
    static std::optional<GachaStageGetVariationView::Model> CreateGetVariationViewModel(const GachaStageItemModel& itemModel);
    // Owned before the granted skin's place, new at it (a granted skin not in the series counts as
    // the first place); none without a series.
    static std::optional<std::vector<GachaStageAvatarIconView::Model>> CreateAvatarIconViewModel(const GachaStageItemModel& itemModel);
    static GachaStageAvatarIconView::Model CreateAvatarIconViewModel(const std::shared_ptr<const MasterData::IdentifiedMasterData>& masterData,
                                                                     bool isAlreadyOwned, bool isNew);
};

}  // namespace Orvik::GachaStage
