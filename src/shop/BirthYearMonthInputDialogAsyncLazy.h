#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::InAppPurchase {

// Makes the birth year and month input dialog once and hands it out on every Get.
class BirthYearMonthInputDialogAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik::InAppPurchase
