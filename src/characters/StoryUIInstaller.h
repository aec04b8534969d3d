#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::Characters {

class AdvStoryUIView;

// The installer of the story view.
class StoryUIInstaller {
public:
    // Makes the story view once and hands it out on every Get.
    class AdvStoryUiViewAsyncLazy : public TemplateAssetReferenceAsyncLazy<AdvStoryUIView> {
    public:
        using TemplateAssetReferenceAsyncLazy<AdvStoryUIView>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
