#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class UIRoot;
class WebViewArg;

// Makes the in-app web view dialog anew on every Create, with its argument.
class WebViewDialogFactory : public TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
