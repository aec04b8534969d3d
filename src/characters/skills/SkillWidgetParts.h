#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::Characters {

class NeedSkillPoint;
class SkillDetail;
class SkillIcon;
class SkillLevelStepper;

// The skill widgets as the character screens' templates lay them out.
class SkillWidgetParts {
public:
    using Vector2 = Platform::Math::Vector2;

    // An icon with its picture, level, overlays, tap button and growth effect.
    static SkillIcon* Icon(const std::string& name, Platform::Core::GameObject* parent, Vector2 size, Vector2 position);
    // A row with its icon, name, type, description, selection frame and tap button.
    static SkillDetail* Detail(const std::string& name, Platform::Core::GameObject* parent, Vector2 size, Vector2 position);
    static NeedSkillPoint* NeedPoint(const std::string& name, Platform::Core::GameObject* parent, Vector2 position);
    static SkillLevelStepper* Stepper(const std::string& name, Platform::Core::GameObject* parent, Vector2 position);
    static UI::OrvikButton* Button(const std::string& name, Platform::Core::GameObject* parent, const std::string& caption,
                                   Vector2 position, Vector2 size = {320.0f, 100.0f});
};

}  // namespace Orvik::Characters
