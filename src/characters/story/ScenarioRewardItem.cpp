/*
 * Fills a reward row from a catalog item, writing the name at once and starting the icon's load
 * without waiting for it; an unset text or icon is passed over.
 */
#include "src/characters/story/ScenarioRewardItem.h"

#include "platform/ui/Text.h"
#include "src/models/CatalogItemModel.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Characters {

void ScenarioRewardItem::RemapReferences(const Platform::Core::CloneMap& map) {
    rewardIcon = map.Map(rewardIcon.get());
    rewardName = map.Map(rewardName.get());
}

void ScenarioRewardItem::SetRewardItem(const CharacterScenarioModel& scenario, std::shared_ptr<const CatalogItemModel> item) {
    (void)scenario;
    // A null item leaves the earlier name and icon showing; it does not clear them.
    if (!item) return;
    // The name has to be read first, because the next call moves item away.
    SetRewardText(item->DisplayName());
    SetRewardIcon(std::move(item));
}

void ScenarioRewardItem::SetRewardText(const std::string& text) {
    if (auto* name = rewardName.get()) name->SetText(text);
}

void ScenarioRewardItem::SetRewardIcon(std::shared_ptr<const CatalogItemModel> item) {
    if (auto* icon = rewardIcon.get()) icon->SetCatalogItemModel(std::move(item)).Forget();
}

}  // namespace Orvik::Characters
