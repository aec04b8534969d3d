#pragma once
#include "src/injection/TemplateAssetReferenceAsyncFactory.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::PremiumRewardList {

class BattlePassPurchaseLevelArg;

// Makes the battle pass level purchase dialog anew on every Create, with its argument.
class BattlePassPurchaseLevelAsyncFactory : public TemplateAssetReferenceAsyncFactory<UI::UIRoot, BattlePassPurchaseLevelArg> {
public:
    using TemplateAssetReferenceAsyncFactory<UI::UIRoot, BattlePassPurchaseLevelArg>::TemplateAssetReferenceAsyncFactory;
};

}  // namespace Orvik::PremiumRewardList
