#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Shop {

// Makes the item history screen anew on every Create.
class ItemHistoryAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Shop
