#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BattleMatchMakingResultUIArg;

// Makes the matchmaking result screen once and hands it out on every Get; an argument counts when it is made.
class BattleMatchMakingResultUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingResultUIArg> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingResultUIArg>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
