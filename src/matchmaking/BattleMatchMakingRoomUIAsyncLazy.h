#pragma once
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BattleMatchMakingRoomUIArg;

// Makes the match room screen once and hands it out on every Get; an argument counts when it is made.
class BattleMatchMakingRoomUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingRoomUIArg> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, BattleMatchMakingRoomUIArg>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
