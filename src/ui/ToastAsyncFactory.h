#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {

class Toast;

// Makes each toast afresh from the toast template.
class ToastAsyncFactory : public TemplateAssetReferenceAsyncFactory<Toast> {
public:
    using TemplateAssetReferenceAsyncFactory<Toast>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
