#pragma once
#include "platform/core/Object.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Icon {

// The alpha steps every icon takes on the image of its AsyncSprite: only the alpha channel
// changes, and a missing AsyncSprite or image is skipped.
class IconAlpha {
public:
    // Stops a fade still running on the image first, so that it cannot lift the new alpha.
    static void Set(const Platform::Core::Ref<UI::AsyncSprite>& icon, float alpha);
    // A tween of the alpha from where it is to 1 over `seconds`, not waited for.
    static void FadeIn(const Platform::Core::Ref<UI::AsyncSprite>& icon, float seconds);
};

}  // namespace Orvik::Icon
