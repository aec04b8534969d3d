#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Title {

// Makes the data transfer confirmation once and hands it out on every Get.
class DataTransferConfirmAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik::Title
