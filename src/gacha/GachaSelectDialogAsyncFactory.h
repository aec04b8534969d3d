#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class GachaSelectDialogArg;

// Makes the gacha select dialog anew on every Create, with its argument.
class GachaSelectDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, GachaSelectDialogArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, GachaSelectDialogArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
