/*
 * Copies the text's measured bounds plus margins: bounds of 120 by 30 with margins 20 and 10 give
 * 140 by 40.
 */
#include "src/ui/TextSizeMatch.h"

#include "platform/core/GameObject.h"

namespace Orvik::UI {

void TextSizeMatch::LateUpdate() {
    Text_node = GetComponent<Platform::UI::Text>();
    auto* text = Text_node.get();
    auto* target = targetRect.get();
    if (!text || !target) return;
    const auto bounds = text->textBounds();
    target->SetSizeDelta({bounds.x + marginWidth, bounds.y + marginHeight});
}

}  // namespace Orvik::UI
