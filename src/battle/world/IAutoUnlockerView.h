#pragma once
#include <string>

namespace Orvik::Battle {

class IProgression;

// Where the local player's automatic unlocker shows its progress: the HUD's survivors view.
class IAutoUnlockerView {
public:
    virtual ~IAutoUnlockerView() = default;
    // A target starts the display, none ends it; the view never reads a target whose object has
    // gone.
    virtual void ShowAutoUnlocker(const std::string& labelName, const IProgression* target) = 0;
};

}  // namespace Orvik::Battle
