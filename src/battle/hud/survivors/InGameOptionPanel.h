#pragma once
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

// The panel of the in-battle options.
class InGameOptionPanel : public UI::FadeBehaviour {
public:
    InGameOptionPanel() = default;
    InGameOptionPanel(const InGameOptionPanel& other) = default;

    // Not awaited.
    void Open();
    void Close();
};

}  // namespace Orvik::Battle
