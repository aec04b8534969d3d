#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class ItemDetailToast;

// Makes an item detail popup anew on every Create.
class ItemDetailToastAsyncFactory : public TemplateAssetReferenceAsyncFactory<ItemDetailToast> {
public:
    using TemplateAssetReferenceAsyncFactory<ItemDetailToast>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
