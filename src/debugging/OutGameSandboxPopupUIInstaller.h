#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Debugging {

// The installer of a sandbox popup.
class OutGameSandboxPopupUIInstaller {
public:
    class Argument;

    // Makes a sandbox popup anew on every Create, with its argument.
    class AsyncFactoryWithArg : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, Argument> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, Argument>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Debugging
