/*
 * Fades the gauge in and out through DialogParts, and fills and places it while it is shown.
 */
#include "src/ui/LongPressedGauge.h"

#include "platform/core/GameObject.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI {

void LongPressedGauge::RemapReferences(const Platform::Core::CloneMap& map) {
    fadeBehaviour = map.Map(fadeBehaviour.get());
    rootRect = map.Map(rootRect.get());
    gaugeRoot = map.Map(gaugeRoot.get());
    gauge = map.Map(gauge.get());
}

void LongPressedGauge::Awake() {
    // Starts empty, since SetRate can only raise the fill.
    if (auto* image = gauge.get()) image->SetFillAmount(0.0f);
    // Only a root object can be kept across scene loads; a parented gauge shares its parent's
    // fate.
    if (!gameObject()->transform()->parent()) Platform::Core::Object::DontDestroyOnLoad(gameObject());
}

Platform::Async::Task<> LongPressedGauge::Show() { return DialogParts::Fade(fadeBehaviour, true); }

Platform::Async::Task<> LongPressedGauge::HideAndDestroy() {
    // Taken before the wait, so that nothing after it touches this component, which may be gone by
    // then.
    Platform::Core::Ref<Platform::Core::GameObject> self(gameObject());
    auto fade = DialogParts::Fade(fadeBehaviour, false);
    co_await fade;
    if (auto* go = self.get()) Platform::Core::Object::Destroy(go);
}

void LongPressedGauge::SetRate(float rate) {
    auto* image = gauge.get();
    // With the fill at 0.4, a rate of 0.3 changes nothing.
    if (image && rate > image->fillAmount()) image->SetFillAmount(rate);
}

void LongPressedGauge::SetPosition(Platform::Math::Vector2 screenPosition) {
    auto* root = rootRect.get();
    auto* moved = gaugeRoot.get();
    if (root && moved) moved->SetAnchoredPosition(root->InverseTransformPoint(screenPosition));
}

}  // namespace Orvik::UI
