/*
 * Spreads a series of skin models over the authored icon views, from first sibling to last, and
 * passes the unlock on to them. Without a series the whole group is switched off and its views are
 * left alone.
 */
#include "src/gacha/stage/GachaStageGetVariationView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Orvik::GachaStage {

void GachaStageGetVariationView::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& view : avatarIconViews) view = map.Map(view.get());
}

Platform::Async::Task<> GachaStageGetVariationView::Configure(std::optional<Model> model) {
    if (!model || !model->VariationAvatarIconModels) {
        gameObject()->SetActive(false);
        co_return;
    }
    gameObject()->SetActive(true);
    std::vector<Platform::Core::Ref<GachaStageAvatarIconView>> ordered;
    for (const auto& view : avatarIconViews)
        if (view) ordered.push_back(view);
    // Stable, so views with equal sibling indexes, as under different parents, keep their authored
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    const auto models = *model->VariationAvatarIconModels;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        auto* view = ordered[i].get();
        // Checked again because a view can be destroyed while an earlier one is awaited.
        if (!view) continue;
        // A series shorter than the row leaves the rest without a model: they hide.
        std::optional<GachaStageAvatarIconView::Model> iconModel;
        // With five views and three models, indexes 3 and 4 get none; models beyond the last view
        // are not shown.
        if (i < models.size()) iconModel = models[i];
        auto configure = view->Configure(std::move(iconModel));
        co_await configure;
    }
}

void GachaStageGetVariationView::PlayUnlockAnimationIfNeed() {
    for (const auto& view : avatarIconViews)
        if (view) view->PlayUnlockAnimationIfNeed();
}

}  // namespace Orvik::GachaStage
