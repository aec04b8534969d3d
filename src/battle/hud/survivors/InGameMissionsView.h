#pragma once
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

// The missions panel; the presenter fades it with the survivors view.
class InGameMissionsView : public UI::FadeBehaviour {
public:
    InGameMissionsView() = default;
    InGameMissionsView(const InGameMissionsView& other) = default;
};

}  // namespace Orvik::Battle
