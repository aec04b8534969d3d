#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

class OtherPlayerProfileUIArg;

// Makes another player's profile screen anew on every Create, with its argument.
class OtherPlayerProfileUIAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, OtherPlayerProfileUIArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, OtherPlayerProfileUIArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Profile
