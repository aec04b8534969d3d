#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Shop {

// The installer of the present box screen.
class PresentBoxUIInstaller {
public:
    // Makes the present box screen anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Shop
