#pragma once

namespace Orvik::Battle {

// A body that fires its weapon.
class IShooterBody {
public:
    virtual ~IShooterBody() = default;
    virtual void Shot() = 0;
};

}  // namespace Orvik::Battle
