#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Title {

// Makes the account link dialog once and hands it out on every Get.
class AccountLinkDialogAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik::Title
