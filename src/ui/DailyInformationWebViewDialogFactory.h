#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/WebViewArg.h"

namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::UI::Webview {

// Makes the lobby's daily information dialog for a page and answers its root.
class DailyInformationWebViewDialogFactory : public TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI::Webview
