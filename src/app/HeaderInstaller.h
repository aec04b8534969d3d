#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/ui/UIRoot.h"

namespace Orvik {

// The header screen's installer; the application object holds its screen through the lazy.
class HeaderInstaller {
public:
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<Orvik::UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<Orvik::UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };
};

// The footer screen's installer.
class FooterInstaller {
public:
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<Orvik::UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<Orvik::UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };
};

}  // namespace Orvik
