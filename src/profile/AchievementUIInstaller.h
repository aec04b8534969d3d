#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

// The installer of the achievements screen.
class AchievementUIInstaller {
public:
    // Makes the achievements screen anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Profile
