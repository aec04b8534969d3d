#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class ItemDetailToast;

// Makes each item detail popup afresh from its template.
class ItemDetailToastAsyncFactory : public TemplateAssetReferenceAsyncFactory<ItemDetailToast> {
public:
    using TemplateAssetReferenceAsyncFactory<ItemDetailToast>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
