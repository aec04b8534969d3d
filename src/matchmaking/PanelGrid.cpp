/*
 * Computes a row's grid position from its index and the sizes of the row and its parent; without
 * either rectangle it does nothing.
 */
#include "src/matchmaking/PanelGrid.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Orvik {

void PanelGrid::Place(Platform::Core::GameObject* row, int index) {
    auto* rect = row ? row->GetComponent<Platform::UI::RectTransform>() : nullptr;
    auto* parent = row ? row->transform()->parent() : nullptr;
    auto* area = parent ? parent->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (!rect || !area) return;
    constexpr float spacing = 16.0f;
    const auto size = rect->sizeDelta();
    const auto bounds = area->sizeDelta();
    // The last column needs no gap after it, hence the added spacing: width 500 with rows of 150
    // gives 516 / 166, so 3 columns. At least 1 keeps the divisions below valid.
    const int columns = std::max(1, static_cast<int>((bounds.x + spacing) / (size.x + spacing)));
    const int column = index % columns;
    const int line = index / columns;
    rect->SetAnchoredPosition({-bounds.x / 2.0f + size.x / 2.0f + column * (size.x + spacing),
                               bounds.y / 2.0f - size.y / 2.0f - line * (size.y + spacing)});
}

}  // namespace Orvik
