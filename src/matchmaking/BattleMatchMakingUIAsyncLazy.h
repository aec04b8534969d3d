#pragma once
#include <memory>

#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik {

class BattleMatchMakingUIArg;

// Makes the matchmaking screen once and hands it out on every Get; an argument counts when it is
// made. The argument is the opener's very object, so the team controller keeps that one.
class BattleMatchMakingUIAsyncLazy
    : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, std::shared_ptr<const BattleMatchMakingUIArg>> {
public:
    using TemplateAssetReferenceAsyncLazy<UI::UIRoot, std::shared_ptr<const BattleMatchMakingUIArg>>::TemplateAssetReferenceAsyncLazy;
};

}  // namespace Orvik
