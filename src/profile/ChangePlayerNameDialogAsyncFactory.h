#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Profile {

// Makes the player name change dialog anew on every Create.
class ChangePlayerNameDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::Profile
