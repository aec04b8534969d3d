/*
 * Hooks the tween's update callback to the group's alpha in Awake; a group destroyed later is
 * simply skipped.
 */
#include "src/ui/CanvasGroupAlphaTween.h"

namespace Orvik::UI {

void CanvasGroupAlphaTween::Awake() {
    auto* t = tween.get();
    if (!t) return;
    Platform::Core::Ref<Platform::UI::CanvasGroup> target = group;
    t->onUpdate = [target](float eased) {
        if (auto* g = target.get()) g->SetAlpha(eased);
    };
}

}  // namespace Orvik::UI
