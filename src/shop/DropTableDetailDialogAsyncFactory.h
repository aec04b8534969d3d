#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/shop/DropTableDetailDialogUIArg.h"

namespace Orvik::UI {
class UIRoot;
}

namespace Orvik::Shop {

// Makes the drop-rate dialog with its argument and answers its root, ready to be stacked.
class DropTableDetailDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, DropTableDetailDialogUIArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, DropTableDetailDialogUIArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Shop
