/*
 * Fades a graphic through Tweener::To, with a getter and a setter that share one Ref; the setter
 * returns false once the graphic is gone, which ends the tween.
 */
#include "platform/tween/UITweens.h"

#include <stdexcept>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace Platform::Tween {

std::shared_ptr<Tweener> UITweens::DOFade(Platform::UI::Graphic* graphic, float endValue, float duration) {
    if (!graphic) throw std::invalid_argument("DOFade: no graphic");
    Platform::Core::Ref<Platform::UI::Graphic> target(graphic);
    auto tween = Tweener::To([target] { return target ? target->color.a : 0.0f; },
                             [target](float alpha) {
                                 auto* g = target.get();
                                 if (!g) return false;
                                 g->color.a = alpha;
                                 return true;
                             },
                             endValue, duration);
    // The graphic's own address is the key, so DOTween::Kill finds this tween when given the same
    // pointer.
    tween->SetTarget(graphic).SetEase(Ease::OutQuad);
    return tween;
}

}  // namespace Platform::Tween
