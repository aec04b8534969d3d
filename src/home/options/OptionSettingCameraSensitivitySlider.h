#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Orvik::Home {

// The camera sensitivity as a slider of whole numbers with two step buttons and a label; the
// screen reads its value back when it saves.
class OptionSettingCameraSensitivitySlider : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> decrementButton;
    Platform::Core::Ref<Platform::UI::Button> incrementButton;
    Platform::Core::Ref<Platform::UI::Slider> slider;
    Platform::Core::Ref<Platform::UI::Text> sensitivityText;

    OptionSettingCameraSensitivitySlider() = default;
    OptionSettingCameraSensitivitySlider(const OptionSettingCameraSensitivitySlider& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Rounded halves to even, within the slider's range.
    void SetValue(float value);
    float GetValue() const;

protected:
    void Awake() override;
};

}  // namespace Orvik::Home
