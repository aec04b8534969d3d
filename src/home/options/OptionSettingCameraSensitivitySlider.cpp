/*
 * Joins a slider, two step buttons and a label into one whole-number setting. Awake hands the
 * parts to the shared step wiring, after which changes update the label, while SetValue and
 * GetValue are how the owning screen fills and reads it.
 */
#include "src/home/options/OptionSettingCameraSensitivitySlider.h"

#include <cmath>

#include "src/home/options/SliderSteps.h"

namespace Orvik::Home {

// Copies only the authored references; the wiring is made by each instance's own Awake.
OptionSettingCameraSensitivitySlider::OptionSettingCameraSensitivitySlider(const OptionSettingCameraSensitivitySlider& other)
    : Behaviour(other),
      decrementButton(other.decrementButton),
      incrementButton(other.incrementButton),
      slider(other.slider),
      sensitivityText(other.sensitivityText) {}

void OptionSettingCameraSensitivitySlider::RemapReferences(const Platform::Core::CloneMap& map) {
    decrementButton = map.Map(decrementButton.get());
    incrementButton = map.Map(incrementButton.get());
    slider = map.Map(slider.get());
    sensitivityText = map.Map(sensitivityText.get());
}

void OptionSettingCameraSensitivitySlider::Awake() {
    // The handler holds the label reference itself and so doesn't need this component.
    Platform::Core::Ref<Platform::UI::Text> label = sensitivityText;
    SliderSteps::Wire(this, slider, decrementButton, incrementButton, [label](float value) { SliderSteps::ShowWhole(label, value); });
}

void OptionSettingCameraSensitivitySlider::SetValue(float value) {
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    if (auto* s = slider.get()) s->SetValue(std::nearbyint(value));
    SliderSteps::ShowWhole(sensitivityText, value);
}

float OptionSettingCameraSensitivitySlider::GetValue() const {
    auto* s = slider.get();
    // Without a slider the value reads as 0.
    return s ? s->value() : 0.0f;
}

}  // namespace Orvik::Home
