#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

class StoryUIArg;

// The installer of the story screen.
class StoryInstaller {
public:
    // Makes the story screen once and hands it out on every Get; an argument counts when it is made.
    class StoryUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, StoryUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, StoryUIArg>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
