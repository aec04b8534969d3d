#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BundleDetailDialogUIArg;

// Makes the bundle detail dialog anew on every Create, with its argument.
class BundleDetailDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, BundleDetailDialogUIArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, BundleDetailDialogUIArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
