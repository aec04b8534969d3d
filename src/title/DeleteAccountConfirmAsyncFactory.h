#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Title {

// Makes the account deletion confirmation anew on every Create.
class DeleteAccountConfirmAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Title
