#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Debugging {

// The installer of the sandbox's character inventory.
class OutGameSandboxCharacterInventoryInstaller {
public:
    // Makes the sandbox's character inventory anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Debugging
