#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class SkillStairsUIArg;

// The installer of the skill stairs screen.
class SkillStairsInstaller {
public:
    // Makes the skill stairs screen once and hands it out on every Get; an argument counts when it is made.
    class CharacterSkillUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, SkillStairsUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, SkillStairsUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
