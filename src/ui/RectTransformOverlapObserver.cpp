/*
 * Compares the viewport with the collected targets in LateUpdate and stores the overlap flag and
 * offset on each target. Visibles and Invisibles only filter by that stored flag, so they reflect
 * the last LateUpdate, and an element that has not been measured yet counts as invisible.
 */
#include "src/ui/RectTransformOverlapObserver.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "src/ui/RectTransformExtension.h"

namespace Orvik::UI {

void RectTransformOverlapObserver::Refresh() {
    targets.clear();
    for (auto* target : gameObject()->GetComponentsInChildren<RectTransformOverlapObservable>(false)) targets.emplace_back(target);
}

bool RectTransformOverlapObserver::IsOverlapped(const Platform::Math::Rect& a, const Platform::Math::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

Platform::Math::Vector2 RectTransformOverlapObserver::GetDiff(const Platform::Math::Rect& a, const Platform::Math::Rect& b) {
    // With a viewport minimum of (10, 0) and a target minimum of (30, -20) the result is (20,
    // -20).
    return {b.xMin() - a.xMin(), b.yMin() - a.yMin()};
}

std::vector<RectTransformOverlapObservable*> RectTransformOverlapObserver::Where(bool visible) const {
    std::vector<RectTransformOverlapObservable*> out;
    // A destroyed target appears in neither list.
    for (const auto& target : targets)
        if (auto* t = target.get(); t && t->Visible() == visible) out.push_back(t);
    return out;
}

std::vector<RectTransformOverlapObservable*> RectTransformOverlapObserver::Visibles() const { return Where(true); }

std::vector<RectTransformOverlapObservable*> RectTransformOverlapObserver::Invisibles() const { return Where(false); }

void RectTransformOverlapObserver::LateUpdate() {
    // A reference to a destroyed element tests false; collecting again drops it before the
    // measuring below.
    if (std::any_of(targets.begin(), targets.end(), [](const auto& t) { return !t; })) Refresh();
    auto* view = viewPort.get();
    // Without a viewport the targets keep their previous flags and offsets.
    if (targets.empty() || !view) return;
    const auto viewRect = RectTransformExtension::ToWorldRect(*view);
    for (const auto& target : targets) {
        auto* t = target.get();
        auto* rect = t ? t->RectTransform() : nullptr;
        if (!rect) continue;
        const auto world = RectTransformExtension::ToWorldRect(*rect);
        t->SetVisible(IsOverlapped(viewRect, world));
        t->SetDiff(GetDiff(viewRect, world));
    }
}

}  // namespace Orvik::UI
