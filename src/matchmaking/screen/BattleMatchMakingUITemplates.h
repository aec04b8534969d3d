#pragma once
#include "src/ui/UITemplates.h"

namespace Orvik {

// The matchmaking screen as its template is authored, built as a serialized template would be read:
// every field set, nothing awake. The screen fades in with an alpha tween of 0.2 seconds.
class BattleMatchMakingUITemplates {
public:
    static UI::UITemplates::Template BattleMatchMakingUITemplate();
};

}  // namespace Orvik
