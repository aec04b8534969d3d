#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik::Characters {

// The authored objects of the skill widgets that other areas show.
class SkillTemplates {
public:
    // The skill detail popup: a detail row (icon with its level, name, type name, description)
    // on a panel, closed by a tap on the backdrop.
    static UI::UITemplates::Template SkillDetailToastTemplate();
    static constexpr const char* SkillDetailToastAddress = "Assets/Orvik/UI/SkillDetailToast.prefab";
    // Registers the builders for the asset loader.
    static void Register();
};

}  // namespace Orvik::Characters
