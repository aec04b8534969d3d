/*
 * Translates a drawn item into the plain models its reveal displays. The pick-up model takes
 * names, icons and body templates from whichever kind of master data the item holds, and rarity,
 * level, new mark and additional skill from the item itself. A skin series, when the item has one,
 * is nested inside as a list of avatar icons.
 */
#include "src/gacha/stage/GachaStageViewModelFactory.h"

#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/ProfileFrameMasterData.h"
#include "src/masterdata/ProfileIconMasterData.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik::GachaStage {

using namespace MasterData;
using Model = GachaStagePickupView::Model;

GachaStagePickupView::Model GachaStageViewModelFactory::CreatePickupViewModel(const GachaStageItemModel& itemModel) {
    Model model;
    model.GetVariationViewModel = CreateGetVariationViewModel(itemModel);
    // The concrete type of the master data picks at most one branch below. A null master or a kind
    // not listed matches none, which leaves name, icon and templates at their defaults while the
    // fields after the chain are still filled.
    const auto* master = itemModel.MasterData().get();
    if (const auto* character = dynamic_cast<const CharacterMasterData*>(master)) {
        model.DisplayName = character->DisplayName();
        model.ItemIcon = character->IconSpriteAsset();
        const auto immortal = character->ImmortalKillerMasterData();
        // A killer with an immortal form gets that form's body as the main model and its own body
        // as the sub model. Other characters, and killers without such a form, get the same body
        // in both.
        model.MainCharacterModelTemplate =
            character->Role() == InGameCharacterRole::Killer && immortal ? immortal->BodyTemplateAsset() : character->BodyTemplateAsset();
        model.SubCharacterModelTemplate = character->BodyTemplateAsset();
        model.CharacterRole = character->Role();
    } else if (const auto* skin = dynamic_cast<const CharacterSkinMasterData*>(master)) {
        const auto owner = skin->CharacterMasterData();
        model.DisplayName = skin->DisplayName();
        model.SubDisplayName = owner ? owner->DisplayName() : std::string();
        model.ItemIcon = skin->IconSpriteAsset();
        // A skin without an owner counts as not a killer, so it uses the normal body, an empty sub
        // name and the model's default role.
        const bool killer = owner && owner->Role() == InGameCharacterRole::Killer;
        model.MainCharacterModelTemplate = killer ? skin->ImmortalKillerBodyTemplateAsset() : skin->BodyTemplateAsset();
        model.SubCharacterModelTemplate = skin->BodyTemplateAsset();
        if (owner) model.CharacterRole = owner->Role();
    } else if (const auto* icon = dynamic_cast<const ProfileIconMasterData*>(master)) {
        model.DisplayName = icon->DisplayName();
        model.ItemIcon = icon->IconAssetReference();
    } else if (const auto* frame = dynamic_cast<const ProfileFrameMasterData*>(master)) {
        model.DisplayName = frame->DisplayName();
        model.ItemIcon = frame->FrameFgAssetReference();
    } else if (const auto* portable = dynamic_cast<const AbstractPortableItemMasterData*>(master)) {
        model.DisplayName = portable->DisplayName();
        model.ItemIcon = portable->ItemIconAsset();
    }
    model.ItemRarity = itemModel.Rarity();
    model.ItemLevel = itemModel.ItemLevel();
    model.IsNew = itemModel.IsNew();
    model.IsReduceStone = itemModel.reduceStone() > 0;
    // Both the flag and the master are required, so a model marked as having an additional skill
    // also had its name and icon filled in from one.
    if (itemModel.HasAdditionalSKill() && itemModel.AdditionalSkillMasterData()) {
        model.HasAdditionalSkill = true;
        model.AdditionalSkillName = itemModel.AdditionalSkillMasterData()->DisplayName();
        model.AdditionalSkillIcon = itemModel.AdditionalSkillMasterData()->ButtonIcon();
    }
    return model;
}

std::optional<GachaStageGetVariationView::Model> GachaStageViewModelFactory::CreateGetVariationViewModel(const GachaStageItemModel& itemModel) {
    const auto& masters = itemModel.VariationMasters();
    // This tests only the list. An item with a filled list whose HasVariation() is false still
    // gets a model, but its icon list is none because the call below applies that further test.
    if (!masters || masters->empty()) return std::nullopt;
    return GachaStageGetVariationView::Model{CreateAvatarIconViewModel(itemModel)};
}

std::optional<std::vector<GachaStageAvatarIconView::Model>> GachaStageViewModelFactory::CreateAvatarIconViewModel(
    const GachaStageItemModel& itemModel) {
    const auto& masters = itemModel.VariationMasters();
    if (!itemModel.HasVariation() || !masters) return std::nullopt;
    // Stays 0 when no skin was granted or the granted one is not found, which marks the first
    // entry as new and none as owned.
    std::size_t granted = 0;
    if (const auto& grantedMaster = itemModel.grantedVariationMasterData()) {
        for (std::size_t i = 0; i < masters->size(); ++i)
            if ((*masters)[i] && (*masters)[i]->Id() == grantedMaster->Id()) {
                granted = i;
                break;
            }
    }
    std::vector<GachaStageAvatarIconView::Model> models;
    // Ownership is derived from position alone, not from what the player holds. With four masters
    // and the granted one at index 2, entries 0 and 1 are owned, 2 is new and 3 is neither. Null
    // entries still produce an icon model, so positions match the series.
    for (std::size_t i = 0; i < masters->size(); ++i) models.push_back(CreateAvatarIconViewModel((*masters)[i], i < granted, i == granted));
    return models;
}

GachaStageAvatarIconView::Model GachaStageViewModelFactory::CreateAvatarIconViewModel(
    const std::shared_ptr<const IdentifiedMasterData>& masterData, bool isAlreadyOwned, bool isNew) {
    GachaStageAvatarIconView::Model model;
    // A null master or another kind leaves the icon unset, yet the two flags below are still
    // applied.
    if (const auto* character = dynamic_cast<const CharacterMasterData*>(masterData.get())) model.VariationAvatarIcon = character->IconSpriteAsset();
    else if (const auto* skin = dynamic_cast<const CharacterSkinMasterData*>(masterData.get())) model.VariationAvatarIcon = skin->IconSpriteAsset();
    model.IsAlreadyOwned = isAlreadyOwned;
    model.IsNew = isNew;
    return model;
}

}  // namespace Orvik::GachaStage
