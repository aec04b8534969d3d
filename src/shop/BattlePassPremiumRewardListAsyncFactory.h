#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::PremiumRewardList {

class BattlePassPremiumRewardListArg;

// Makes the premium reward list dialog anew on every Create, with its argument.
class BattlePassPremiumRewardListAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, BattlePassPremiumRewardListArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, BattlePassPremiumRewardListArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::PremiumRewardList
