/*
 * Pins each active child to the cell that its running index gives.
 */
#include "src/ui/StackLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/ui/RectPlacement.h"

namespace Orvik::UI {

void StackLayout::Arrange() {
    auto* t = transform();
    if (!t) return;
    // A column count below 1 is taken as 1, which also keeps the division below from dividing by
    // zero.
    const int perRow = std::max(1, columns);
    int index = 0;
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject();
        // Skipped children do not advance `index`, so they leave no gap.
        if (!child->activeSelf()) continue;
        // With 3 columns, index 4 is row 1, column 1; cells of 100 spaced 10 apart put it at (110,
        // -110).
        const int row = index / perRow, column = index % perRow;
        RectPlacement::Pin(child, RectPlacement::TopLeft, cellSize,
                           {static_cast<float>(column) * (cellSize.x + spacing.x), -static_cast<float>(row) * (cellSize.y + spacing.y)});
        ++index;
    }
}

}  // namespace Orvik::UI
