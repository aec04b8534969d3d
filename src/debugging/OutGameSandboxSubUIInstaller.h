#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Debugging {

// The installer of the sandbox's sub screen.
class OutGameSandboxSubUIInstaller {
public:
    class Argument;

    // Makes the sandbox's sub screen once and hands it out on every Get.
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };

    // Makes the sandbox's sub screen once and hands it out on every Get; an argument counts when it is made.
    class AsyncLazyWithArg : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, Argument> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, Argument>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik::Debugging
