#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Orvik::Home {

// What the option screen's two slider kinds share: step buttons of one unit and a label of the
// whole value.
class SliderSteps {
public:
    // The buttons move the slider by -1 and +1 (it keeps its range); each value the slider takes
    // goes to `onValue`. Every subscription ends with `owner`.
    static void Wire(Platform::Core::Component* owner, const Platform::Core::Ref<Platform::UI::Slider>& slider,
                     const Platform::Core::Ref<Platform::UI::Button>& decrement, const Platform::Core::Ref<Platform::UI::Button>& increment,
                     std::function<void(float)> onValue);
    // The value without decimals.
    static void ShowWhole(const Platform::Core::Ref<Platform::UI::Text>& label, float value);
};

}  // namespace Orvik::Home
