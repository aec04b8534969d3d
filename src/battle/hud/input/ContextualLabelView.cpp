/*
 * Fills the contextual button's label in one of two layouts. A pickable target gets the expanded
 * label, with the action text above the count of its uses; any other target, a null one included,
 * gets the normal label with the action text alone.
 */
#include "src/battle/hud/input/ContextualLabelView.h"

#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

ContextualLabelView::ContextualLabelView(const ContextualLabelView& other)
    : Behaviour(other),
      normalLabel(other.normalLabel),
      normalLabelText(other.normalLabelText),
      expandLabel(other.expandLabel),
      expandLabelText(other.expandLabelText) {}

void ContextualLabelView::RemapReferences(const Platform::Core::CloneMap& map) {
    normalLabel = map.Map(normalLabel.get());
    normalLabelText = map.Map(normalLabelText.get());
    expandLabel = map.Map(expandLabel.get());
    expandLabelText = map.Map(expandLabelText.get());
}

void ContextualLabelView::Show(const IContextualActionTarget* contextualActionTarget, const std::string& subActionText) {
    const auto* pickable = dynamic_cast<const PickableBehaviour*>(contextualActionTarget);
    if (pickable) {
        // An empty count still leaves the line break, so the label keeps a blank second line.
        if (auto* text = expandLabelText.get()) text->SetText(subActionText + "\n" + RemainingCountText(pickable));
    } else if (auto* text = normalLabelText.get()) {
        text->SetText(subActionText);
    }
    // Both labels are switched on each call, so the one used for the previous target never stays
    // on beside the new one.
    if (auto* label = expandLabel.get()) label->SetActive(pickable != nullptr);
    if (auto* label = normalLabel.get()) label->SetActive(pickable == nullptr);
}

std::string ContextualLabelView::RemainingCountText(const PickableBehaviour* pickableBehaviour) {
    if (!pickableBehaviour) return {};
    const auto* master = pickableBehaviour->ItemMasterData().get();
    // Master data that is neither a weapon nor the treasure, null included, passes both casts and
    // gets a count.
    if (const auto* weapon = dynamic_cast<const MasterData::WeaponMasterData*>(master); weapon && !weapon->IsGun()) return {};
    if (dynamic_cast<const MasterData::TreasureMasterData*>(master)) return {};
    // A use count of 3 with a maximum of 5 gives "3 / 5"; at 0 the whole "0 / 5" goes inside the
    // colour tags.
    std::string text = std::to_string(pickableBehaviour->UseCount()) + " / " + std::to_string(pickableBehaviour->MaxUseCount());
    if (pickableBehaviour->UseCount() == 0) return CountFormatRed + text + CountFormatEnd;
    return text;
}

}  // namespace Orvik::Battle
