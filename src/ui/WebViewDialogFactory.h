#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/WebViewArg.h"

namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::UI::Webview {

// Makes the common web-view dialog for a page and answers its root, ready to be stacked.
class WebViewDialogFactory : public TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI::Webview
