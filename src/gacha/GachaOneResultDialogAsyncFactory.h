#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class GachaResultDialogArg;

// Makes the result dialog of a single draw anew on every Create, with its argument.
class GachaOneResultDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, GachaResultDialogArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, GachaResultDialogArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
