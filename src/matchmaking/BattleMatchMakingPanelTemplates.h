#pragma once
#include "platform/core/GameObject.h"
#include "src/ui/UITemplates.h"

namespace Orvik {

class BattleMatchMakingBasePanel;

// The selection panel and its team-member menu as shipped, built as a serialized template would be
// read: every field set, nothing awake. Pop-ups and the menu come faded out; their fades are
// alpha tweens of 0.2 seconds.
class BattleMatchMakingPanelTemplates {
public:
    using Template = UI::UITemplates::Template;

    // A screen root (canvas, UIRoot) over a transparent backdrop that takes taps, with the menu's
    // content in the middle: the player's name and the four buttons.
    static Template TeamMenuTemplate();
    // The panel on a screen's own object (1920 by 1080): slot 0 at the left, slots 1 to 4 in a
    // column at the right, the change-character and item slot buttons under slot 0, and the
    // character list and item pop-ups over the middle. The team menu template is its own copy.
    static BattleMatchMakingBasePanel* BuildBasePanelOn(Platform::Core::GameObject* node);
    // The panel alone under a screen canvas, for previews and tests.
    static Template BasePanelTemplate();
};

}  // namespace Orvik
