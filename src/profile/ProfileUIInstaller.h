#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

class ProfileUIArg;

// The installer of the own profile screen.
class ProfileUIInstaller {
public:
    // Makes the own profile screen anew on every Create, with its argument.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, ProfileUIArg> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot, ProfileUIArg>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Profile
