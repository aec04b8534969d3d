#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class SkillEquipUIArg;

// The installer of the skill equip screen.
class SkillEquipInstaller {
public:
    // Makes the skill equip screen anew on every Create, with its argument.
    class SkillEquipUIAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, SkillEquipUIArg> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, SkillEquipUIArg>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Characters
