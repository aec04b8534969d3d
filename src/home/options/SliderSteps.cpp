/*
 * Wires a slider and its two step buttons to one callback, and formats the label.
 */
#include "src/home/options/SliderSteps.h"

#include <cmath>
#include <string>

#include "platform/reactive/Disposables.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

void SliderSteps::Wire(Platform::Core::Component* owner, const Ref<Platform::UI::Slider>& slider, const Ref<Platform::UI::Button>& decrement,
                       const Ref<Platform::UI::Button>& increment, std::function<void(float)> onValue) {
    auto* target = slider.get();
    // Without a slider the buttons stay unconnected too.
    if (!target) return;
    const int listener = target->onValueChanged.AddListener(std::move(onValue));
    // The closures outlive this call, so they hold their own copy of the reference and check it on
    // use.
    Ref<Platform::UI::Slider> watched = slider;
    Platform::Reactive::AddTo(Platform::Reactive::Disposable::Create([watched, listener] {
                                  if (auto* s = watched.get()) s->onValueChanged.RemoveListener(listener);
                              }),
                              owner);
    // Makes the click handler for a given step. It goes through SetValue, so a click reaches
    // `onValue` by the same path as a drag.
    auto step = [watched](float by) {
        return [watched, by](const Unit&) {
            if (auto* s = watched.get()) s->SetValue(s->value() + by);
        };
    };
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(decrement).Subscribe(step(-1.0f)), owner);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(increment).Subscribe(step(1.0f)), owner);
}

void SliderSteps::ShowWhole(const Ref<Platform::UI::Text>& label, float value) {
    // Rounded before the cast, which would cut 28.9999 down to 28.
    if (auto* text = label.get()) text->SetText(std::to_string(static_cast<long long>(std::nearbyint(value))));
}

}  // namespace Orvik::Home
