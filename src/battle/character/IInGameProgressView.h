#pragma once
#include <string>

namespace Orvik::Battle {

class IProgression;

// A HUD bar that follows the progress of the local player's work.
class IInGameProgressView {
public:
    virtual ~IInGameProgressView() = default;
    // `header` is the line above the label; a bar without one ignores it.
    virtual void SetLabel(const std::string& label, const std::string& header) = 0;
    // Follows `target`; null lets the bar fade out.
    virtual void SetTarget(const IProgression* target) = 0;
};

}  // namespace Orvik::Battle
