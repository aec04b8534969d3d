#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class ShopUIArg;

// Makes the shop screen once and hands it out on every Get; an argument counts when it is made.
class ShopUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, ShopUIArg> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, ShopUIArg>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
