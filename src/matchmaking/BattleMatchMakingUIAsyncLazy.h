#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BattleMatchMakingUIArg;

// Makes the matchmaking screen once and hands it out on every Get; an argument counts when it is made.
class BattleMatchMakingUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingUIArg> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingUIArg>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
