#pragma once
#include <memory>

#include "platform/tween/Tweener.h"

namespace Platform::UI {
class Graphic;
}

namespace Platform::Tween {

// Tweens of UI properties, targeted at the object whose property they move.
class UITweens {
public:
    // The graphic's alpha from its current value to `endValue`; the red, green and blue stay. The
    // tween ends without completing when the graphic is destroyed.
    static std::shared_ptr<Tweener> DOFade(Platform::UI::Graphic* graphic, float endValue, float duration);
};

}  // namespace Platform::Tween
