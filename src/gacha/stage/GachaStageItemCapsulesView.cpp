/*
 * Hands the drawn levels to the capsules in sibling order, so the first level lands on the first
 * capsule on screen.
 */
#include "src/gacha/stage/GachaStageItemCapsulesView.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace Orvik::GachaStage {

void GachaStageItemCapsulesView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& view : views) view = map.Map(view.get());
}

std::vector<GachaStageItemCapsuleView*> GachaStageItemCapsulesView::OrderedViews() const {
    std::vector<GachaStageItemCapsuleView*> ordered;
    for (const auto& view : views)
        if (view) ordered.push_back(view.get());
    // Capsules with equal sibling indexes, possible under different parents, keep their authored
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    return ordered;
}

void GachaStageItemCapsulesView::Configure(const std::vector<GachaStageItemLevel>& levels) {
    const auto ordered = OrderedViews();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // With 10 capsules and 1 level, capsule 0 takes part and the other 9 are configured
        // inactive.
        if (i < levels.size()) ordered[i]->Configure(levels[i], true);
        else ordered[i]->Configure(GachaStageItemLevel::R, false);
    }
}

}  // namespace Orvik::GachaStage
