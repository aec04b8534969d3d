#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class ShopPurchaseDialogArg;

// Makes the shop purchase dialog anew on every Create, with its argument.
class ShopPurchaseDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, ShopPurchaseDialogArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, ShopPurchaseDialogArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
