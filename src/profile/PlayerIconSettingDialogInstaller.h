#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

// The installer of the icon and frame setting dialog.
class PlayerIconSettingDialogInstaller {
public:
    // Makes the icon and frame setting dialog anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Profile
