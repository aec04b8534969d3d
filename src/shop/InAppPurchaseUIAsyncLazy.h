#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::InAppPurchase {

// Makes the paid shop screen once and hands it out on every Get.
class InAppPurchaseUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik::InAppPurchase
