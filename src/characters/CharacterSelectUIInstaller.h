#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

// The installer of the character select screen.
class CharacterSelectUIInstaller {
public:
    // Makes the character select screen once and hands it out on every Get.
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Characters
