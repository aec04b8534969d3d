#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class UIRoot;
class WebViewArg;

// Makes the daily information web view dialog anew on every Create, with its argument.
class DailyInformationWebViewDialogFactory : public TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UIRoot, WebViewArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
