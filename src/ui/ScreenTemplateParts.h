#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Orvik::UI {

// The pieces screen templates are built of: sized nodes, labels, captioned buttons, on/off
// toggles and sliders, each placed by its centre within its parent.
class ScreenTemplateParts {
public:
    // A template root for a modal screen: a scaled canvas with its UIRoot, a transparent backdrop
    // that keeps taps from what lies under it, and a canvas group whose alpha a tween drives from
    // 0 to 1 (hidden and closed to input as built). The caller adds the screen's fade component.
    static std::shared_ptr<Platform::Core::GameObject> Screen(const std::string& name, Platform::Core::GameObject** root);
    // The screen's framed panel.
    static Platform::Core::GameObject* Panel(Platform::Core::GameObject* root, Platform::Math::Vector2 size);
    static Platform::Core::GameObject* Node(const std::string& name, Platform::Core::Transform* parent, Platform::Math::Vector2 size,
                                            Platform::Math::Vector2 position = {});
    static Platform::UI::Text* Label(const std::string& name, Platform::Core::Transform* parent, const std::string& text,
                                     Platform::Math::Vector2 size, Platform::Math::Vector2 position);
    static Platform::UI::Button* Button(const std::string& name, Platform::Core::Transform* parent, const std::string& caption,
                                        Platform::Math::Vector2 position, Platform::Math::Vector2 size = {320.0f, 100.0f});
    // Its mark image shows while it is on.
    static Platform::UI::Toggle* Toggle(const std::string& name, Platform::Core::Transform* parent, const std::string& caption,
                                        Platform::Math::Vector2 position, Platform::Math::Vector2 size = {320.0f, 90.0f});
    static Platform::UI::Slider* Slider(const std::string& name, Platform::Core::Transform* parent, float minValue, float maxValue,
                                        Platform::Math::Vector2 position, Platform::Math::Vector2 size = {600.0f, 60.0f});
};

}  // namespace Orvik::UI
