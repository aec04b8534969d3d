/*
 * Resolves the image behind an icon, then either writes its alpha at once or starts a tween on it.
 */
#include "src/ui/IconAlpha.h"

#include "platform/tween/Tweener.h"
#include "platform/tween/UITweens.h"

namespace Orvik::Icon {

void IconAlpha::Set(const Platform::Core::Ref<UI::AsyncSprite>& icon, float alpha) {
    auto* sprite = icon.get();
    auto* image = sprite ? sprite->Image() : nullptr;
    if (!image) return;
    Platform::Tween::DOTween::Kill(static_cast<const Platform::UI::Graphic*>(image));
    image->color.a = alpha;
}

// Set(icon, 0) followed by this gives a full fade; alone, it starts from the alpha the image has.
void IconAlpha::FadeIn(const Platform::Core::Ref<UI::AsyncSprite>& icon, float seconds) {
    auto* sprite = icon.get();
    auto* image = sprite ? sprite->Image() : nullptr;
    if (!image) return;
    Platform::Tween::UITweens::DOFade(image, 1.0f, seconds);
}

}  // namespace Orvik::Icon
