/*
 * Shows one portable item in a detail box. SetModel writes each part from the item or its master
 * data and puts in empty text where the source is missing; SetActive shows or hides the box
 * separately, so filling it does not open it.
 */
#include "src/matchmaking/BattleMatchMakingItemDetailDialog.h"

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationException.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik {

BattleMatchMakingItemDetailDialog::BattleMatchMakingItemDetailDialog(const BattleMatchMakingItemDetailDialog& other)
    : Behaviour(other), title(other.title), remaining(other.remaining), description(other.description), itemIcon(other.itemIcon) {}

void BattleMatchMakingItemDetailDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    title = map.Map(title.get());
    remaining = map.Map(remaining.get());
    description = map.Map(description.get());
    itemIcon = map.Map(itemIcon.get());
}

namespace {
// A description the localisation cannot resolve must not break the selection that shows it.
std::string DescriptionOf(const MasterData::AbstractPortableItemMasterData& master) {
    // Only the localisation exception is turned into ErrorText; another kind of exception still
    // reaches the caller of SetModel.
    try {
        return master.Description();
    } catch (const Platform::Localization::LocalizationException&) {
        return std::string(LocalizedObjectExtensions::ErrorText);
    }
}
}  // namespace

void BattleMatchMakingItemDetailDialog::SetModel(const std::shared_ptr<const PortableItemModel>& item) {
    // Item and master data are checked apart: an item with 3 uses left but no master data gives an
    // empty title and description, yet "3" as its remaining count.
    const auto* master = item ? item->MasterData().get() : nullptr;
    if (auto* text = title.get()) text->SetText(master ? master->DisplayName() : std::string());
    if (auto* text = description.get()) text->SetText(master ? DescriptionOf(*master) : std::string());
    if (auto* text = remaining.get()) text->SetText(item ? std::to_string(item->RemainingUses()) : std::string());
    // The box shows the item's own icon, for weapons too.
    if (auto* icon = itemIcon.get(); icon && master) {
        // An asset without a valid key clears the icon, so the picture of the item shown before
        // does not stay beside the new name.
        if (master->ItemIconAsset().RuntimeKeyIsValid()) icon->Show(master->ItemIconAsset()).Forget();
        else icon->Clear();
    }
}

// Switches the whole game object, not just this component.
void BattleMatchMakingItemDetailDialog::SetActive(bool flag) { gameObject()->SetActive(flag); }

}  // namespace Orvik
