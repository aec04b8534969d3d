#pragma once

namespace Orvik::Battle {

// A progress shown on the HUD.
class IProgression {
public:
    virtual ~IProgression() = default;
    virtual float Progress() const = 0;
    virtual float MaxProgress() const = 0;
};

}  // namespace Orvik::Battle
