#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class RewardConfirmationDialogArg;

// Makes the reward confirmation dialog anew on every Create, with its argument.
class RewardConfirmationDialogAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, RewardConfirmationDialogArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, RewardConfirmationDialogArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik
