#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"
#include "src/ui/TextInputDialog.h"

namespace Orvik::UI {

// Makes the text-input dialog anew on every Create.
class TextInputDialogFactory : public TemplateAssetReferenceAsyncFactory<TextInputDialog> {
public:
    using TemplateAssetReferenceAsyncFactory<TextInputDialog>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::UI
