/*
 * Converts between volumes from 0 to 1 and slider positions from 0 to 100, keeping the label in
 * step; SliderSteps does the wiring.
 */
#include "src/home/options/OptionSettingVolumeSlider.h"

#include <cmath>

#include "src/home/options/SliderSteps.h"

namespace Orvik::Home {

// The subject is not copied, so a clone has its own listeners.
OptionSettingVolumeSlider::OptionSettingVolumeSlider(const OptionSettingVolumeSlider& other)
    : Behaviour(other),
      decrementButton(other.decrementButton),
      incrementButton(other.incrementButton),
      slider(other.slider),
      volumeText(other.volumeText) {}

void OptionSettingVolumeSlider::RemapReferences(const Platform::Core::CloneMap& map) {
    decrementButton = map.Map(decrementButton.get());
    incrementButton = map.Map(incrementButton.get());
    slider = map.Map(slider.get());
    volumeText = map.Map(volumeText.get());
}

void OptionSettingVolumeSlider::Awake() {
    Platform::Core::Ref<OptionSettingVolumeSlider> self(this);
    SliderSteps::Wire(this, slider, decrementButton, incrementButton, [self](float value) {
        if (auto* volume = self.get()) {
            volume->ShowValue(value);
            volume->onVolumeChanged.OnNext(value / 100.0f);
        }
    });
}

void OptionSettingVolumeSlider::SetValue(float value) {
    // Whole steps absorb float error: 0.35 becomes 35 and goes out again as 0.35.
    const float whole = std::nearbyint(value * 100.0f);
    if (auto* s = slider.get()) s->SetValue(whole);
    // Written directly as well, so the label is right even before Awake has connected the slider's
    // callback.
    ShowValue(whole);
}

void OptionSettingVolumeSlider::ShowValue(float sliderValue) { SliderSteps::ShowWhole(volumeText, sliderValue); }

}  // namespace Orvik::Home
