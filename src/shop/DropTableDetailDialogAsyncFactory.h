#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class DropTableDetailDialogUIArg;

// Makes the drop table detail dialog anew on every Create, with its argument.
class DropTableDetailDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, DropTableDetailDialogUIArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, DropTableDetailDialogUIArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
