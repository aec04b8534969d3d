/*
 * Sizes the two masks of a gauge cell as a share of the cell's own rectangle, so the same ratio
 * fits cells of different size.
 */
#include "src/battle/hud/CellrizedGaugeElement.h"

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

using Platform::UI::RectTransform;

void CellrizedGaugeElement::RemapReferences(const Platform::Core::CloneMap& map) {
    currentMaskTransform = map.Map(currentMaskTransform.get());
    progressMaskTransform = map.Map(progressMaskTransform.get());
}

void CellrizedGaugeElement::SetMask(RectTransform* mask, float ratio) const {
    auto* own = GetComponent<RectTransform>();
    if (!mask || !own) return;
    const auto size = own->rect();
    mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.width * ratio);
    mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.height);
}

void CellrizedGaugeElement::SetCurrent(float ratio) { SetMask(currentMaskTransform.get(), ratio); }

void CellrizedGaugeElement::SetProgress(float ratio) { SetMask(progressMaskTransform.get(), ratio); }

// The trailing mask copies the size the current mask has ended up with, so the two match even
// where SetMask returned early for want of the cell's own RectTransform. With either mask missing,
// the trailing one is left alone.
void CellrizedGaugeElement::SetCurrentAndProgress(float ratio) {
    SetCurrent(ratio);
    auto* current = currentMaskTransform.get();
    auto* progress = progressMaskTransform.get();
    if (!current || !progress) return;
    const auto size = current->rect();
    progress->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.width);
    progress->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.height);
}

}  // namespace Orvik::Battle
