/*
 * Fills one result icon from an item model. SetItemData sets the skill, the crystals and then the
 * reward icon, choosing the loader and frame by the runtime type of the item's master data.
 * SetNewImage is a separate step that the dialog takes afterwards for new items.
 */
#include "src/gacha/stage/GachaResultItem.h"

#include "src/characters/SkillIcon.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/models/SkillModel.h"
#include "src/ui/RewardIcon.h"

namespace Orvik {

using namespace MasterData;

void GachaResultItem::RemapReferences(const Platform::Core::CloneMap& map) {
    rewardIcon = map.Map(rewardIcon.get());
    reduceStoneIcon = map.Map(reduceStoneIcon.get());
    skillIcon = map.Map(skillIcon.get());
    for (auto* go : {&newImage, &characterIconPlaceholder, &avatarIconPlaceholder, &reduceStonePlaceholder}) *go = map.Map(go->get());
    reduceStoneAnimation = map.Map(reduceStoneAnimation.get());
}

void GachaResultItem::SetItemData(const GachaStage::GachaStageItemModel& itemModel) {
    // The one part that is reset here. The others are only switched on, which suits the fresh
    // template copy the dialog passes each item to.
    if (newImage) newImage->SetActive(false);
    if (const auto& skill = itemModel.AdditionalSkillMasterData(); skill && skillIcon) {
        Characters::SkillIcon::ViewModel viewModel;
        viewModel.Skill = SkillModel(skill, 1);
        skillIcon->SetViewModel(viewModel);
        skillIcon->SetActive(true);
    }
    // With an amount of 0 the crystal part stays as authored; with 30 it is switched on, given 30
    // and its animation restarted.
    if (itemModel.reduceStone() > 0) {
        if (reduceStonePlaceholder) reduceStonePlaceholder->SetActive(true);
        if (reduceStoneIcon) reduceStoneIcon->SetCurrency("RC", itemModel.reduceStone()).Forget();
        if (reduceStoneAnimation) reduceStoneAnimation->DORestart();
    }
    const auto* master = itemModel.MasterData().get();
    // Comes after the skill and the crystals, so an item without master data still shows those
    // two.
    if (!master || !rewardIcon) return;
    const std::string& itemId = itemModel.ItemId();
    // The tests run in order and the first match wins, so a more general type must stay below the
    // more specific ones. Data matching none of them leaves the reward icon and both frames as
    // they were.
    if (dynamic_cast<const CharacterSkinMasterData*>(master)) {
        rewardIcon->SetCharacterSkin(itemId).Forget();
        if (avatarIconPlaceholder) avatarIconPlaceholder->SetActive(true);
    } else if (dynamic_cast<const CharacterMasterData*>(master)) {
        rewardIcon->SetCharacter(itemId).Forget();
        if (characterIconPlaceholder) characterIconPlaceholder->SetActive(true);
    } else if (dynamic_cast<const ProfileIconMasterData*>(master)) {
        rewardIcon->SetProfileIcon(itemId).Forget();
    } else if (dynamic_cast<const ProfileFrameMasterData*>(master)) {
        rewardIcon->SetProfileFrame(itemId).Forget();
    } else if (dynamic_cast<const AbstractPortableItemMasterData*>(master)) {
        rewardIcon->SetItem(itemId).Forget();
    }
}

void GachaResultItem::SetNewImage() {
    if (newImage) newImage->SetActive(true);
}

}  // namespace Orvik
