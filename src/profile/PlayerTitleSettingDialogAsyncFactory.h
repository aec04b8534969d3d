#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

// Makes the title setting dialog anew on every Create.
class PlayerTitleSettingDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Profile
