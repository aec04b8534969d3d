#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Orvik::Home {

// One volume as a slider of whole numbers from 0 to 100 with two step buttons and a label; it
// speaks volumes from 0 to 1.
class OptionSettingVolumeSlider : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> decrementButton;
    Platform::Core::Ref<Platform::UI::Button> incrementButton;
    Platform::Core::Ref<Platform::UI::Slider> slider;
    Platform::Core::Ref<Platform::UI::Text> volumeText;

    OptionSettingVolumeSlider() = default;
    OptionSettingVolumeSlider(const OptionSettingVolumeSlider& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A volume from 0 to 1: the slider goes to its hundredfold, rounded halves to even.
    void SetValue(float value);
    // Every value the slider takes, by hand, by a button or by SetValue, over 100.
    Platform::Reactive::Observable<float> OnVolumeChanged() const { return onVolumeChanged; }

protected:
    void Awake() override;

private:
    void ShowValue(float sliderValue);

    Platform::Reactive::Subject<float> onVolumeChanged;
};

}  // namespace Orvik::Home
