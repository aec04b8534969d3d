#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

// The installer of the ranking screen.
class RankingInstaller {
public:
    // Makes the ranking screen anew on every Create.
    class AsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
    };
};

}  // namespace Orvik::Profile
