#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class PurchaseConfirmationDialogArg;

// The installer of the purchase confirmation dialog.
class PurchaseConfirmationDialogInstaller {
public:
    // Makes the purchase confirmation dialog anew on every Create, with its argument.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, PurchaseConfirmationDialogArg> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, PurchaseConfirmationDialogArg>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik
