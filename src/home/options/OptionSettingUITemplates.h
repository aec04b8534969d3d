#pragma once
#include <memory>

#include "platform/core/GameObject.h"

namespace Orvik::Home {

// The option settings screen as shipped: the tab of six panels over the widgets of each.
class OptionSettingUITemplates {
public:
    static constexpr const char* OptionSettingUIAddress = "Assets/Orvik/Home/OptionSettingUI.prefab";
    // The sensitivity slider's range; the stored default 50 lies inside it.
    static constexpr float CameraSensitivityMin = 1.0f;
    static constexpr float CameraSensitivityMax = 100.0f;

    static std::shared_ptr<Platform::Core::GameObject> OptionSettingUITemplate();
    static void Register();
};

}  // namespace Orvik::Home
