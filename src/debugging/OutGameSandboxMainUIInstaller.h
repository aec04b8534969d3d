#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Debugging {

// The installer of the sandbox's main screen.
class OutGameSandboxMainUIInstaller {
public:
    // Makes the sandbox's main screen once and hands it out on every Get.
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Debugging
